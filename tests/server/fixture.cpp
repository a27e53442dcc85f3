/*
 * Takes simulated devices and a browser through the steps that many tests need: logging in,
 * registering by mail, seating and playing a game. The steps check their own replies with EXPECT,
 * so a failed check is recorded and the step still goes on. They share `url` and the data folder,
 * where mails are picked up and rows are read straight from the database file. ServerTest provides
 * the server: its constructor starts one on a thread and sets `url` before a test can use it.
 */
#include "server/fixture.h"

#include "base/files.h"
#include "base/unicode.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <re2/re2.h>

namespace lt::server {

Device ServerSteps::guest() {
    Device device(url);
    EXPECT_EQ(device.logIn(), "101");
    return device;
}

Device ServerSteps::member(const std::string& name) {
    Device device = guest();
    device.me.playername = name;
    EXPECT_EQ(device.askToRegister(name + "@example.org", samplePassword), "104");
    // The login below works with the new password only once the mailed link is confirmed. Taking
    // the mail also empties the outbox for the next member.
    EXPECT_THAT(Browser(url).get(confirm(linkIn(takeMail()), samplePassword)).body, HasSubstr("Your account is ready"));
    EXPECT_EQ(device.logIn(name + "@example.org", samplePassword), "100");
    return device;
}

void ServerSteps::startGame(const SampleGame& game, const std::vector<Device*>& devices) {
    EXPECT_EQ(devices[0]->make(game), "500");
    for (size_t seat = 1; seat < devices.size(); ++seat)
        EXPECT_EQ(devices[seat]->join(devices[0]->table.game_id), "700");
    for (Device* device : devices)
        EXPECT_EQ(device->poll().subdata.data, game.data());
}

void ServerSteps::finishGame(Device& first, Device& second) {
    SampleGame game(sampleSettings(2, 2));
    startGame(game, {&first, &second});
    EXPECT_EQ(first.turn(game.playWord()), "0");
    EXPECT_EQ(second.turn(game.playWord()), "0");
}

std::string ServerSteps::takeMail() {
    std::string mail;
    // With an error code, a missing outbox gives an iterator already at its end, so no folder
    // means no mail instead of an exception.
    std::error_code noOutbox;
    for (const auto& file : std::filesystem::directory_iterator(folder.path() / "outbox", noOutbox)) {
        EXPECT_EQ(mail, "") << "more than one mail";
        EXPECT_EQ(file.path().extension(), ".eml");
        mail = readFile(file).value();
        std::filesystem::remove(file);
    }
    return mail;
}

std::string ServerSteps::linkIn(const std::string& mail) {
    std::string link;
    EXPECT_TRUE(RE2::PartialMatch(mail, R"(\n(https?://\S+)\r?\n)", &link)) << mail;
    return link;
}

std::string ServerSteps::confirm(const std::string& link, const std::string& password, const std::string& from) {
    Browser browser(url);
    browser.from = from;
    std::string token, location;
    EXPECT_TRUE(RE2::PartialMatch(browser.get(link).body, R"re(name="token" value="(\w+)")re", &token)) << link;
    // Posts to the link without its query, with the token found in the page. If the reply
    // redirects nowhere, `location` stays empty.
    const Reply reply = browser.post(link.substr(0, link.find('?')), {{"token", token}, {"password", password}});
    RE2::PartialMatch(reply.headers, R"(Location: (\S+))", &location);
    return location;
}

std::string ServerSteps::select(const std::string& sql) const {
    // A connection of its own beside the server's, which waits up to 10 seconds for a lock.
    const SQLite::Database database((folder.path() / "server.db").string(), SQLite::OPEN_READONLY, 10'000);
    std::vector<std::string> lines;
    for (SQLite::Statement rows(database, sql); rows.executeStep();) {
        std::string& line = lines.emplace_back();
        for (int column = 0; column < rows.getColumnCount(); ++column)
            line += (column ? "|" : "") + rows.getColumn(column).getString();
    }
    return join(lines, "\n");
}

std::string ServerSteps::wholeDatabase() const {
    std::string all;
    for (const std::string& table : split(select("SELECT name FROM sqlite_schema WHERE type = 'table'"), "\n"))
        all += table + ":\n" + select("SELECT * FROM " + table) + '\n';
    return all;
}

ServerTest::ServerTest() {
    restart();
}

ServerTest::~ServerTest() {
    stop();
}

void ServerTest::restart() {
    // Assigning to a thread that is still joinable would terminate the program, so the old one is
    // joined first.
    stop();
    _server = std::make_unique<Server>(options, [this] { return _now.load(); });
    url = _server->url();
    options.listen = "127.0.0.1:" + std::to_string(port());
    _thread = std::thread([this] { _server->run(); });
}

void ServerTest::stop() {
    if (!_server)
        return;
    // The order matters: join returns only after run() does, and the thread uses the server until
    // then.
    _server->stop();
    _thread.join();
    _server.reset();
}

std::vector<std::string> netindexes(const NetTable& reply) {
    std::vector<std::string> found;
    for (const DataLogin& player : reply.netdata.playerslist)
        found.push_back(player.netindex);
    return found;
}

std::vector<std::string> netindexes(const std::vector<const Device*>& devices) {
    std::vector<std::string> found;
    found.reserve(devices.size());
    for (const Device* device : devices)
        found.push_back(device->me.netindex);
    return found;
}

} // namespace lt::server
