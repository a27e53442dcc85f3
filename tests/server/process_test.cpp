/*
 * Runs the server program as a separate process and checks what can be seen only from outside:
 * exit codes, survival of a kill, HTTPS, pages for browsers, folder permissions and refusals to
 * start. The fixture keeps the current process and starts its successor on the same port and
 * folder, so devices made before a kill go on with their old address and cookies. The final test
 * starts no process and compares the built-in defaults with the game's installation file.
 */
#include "base/environment.h"
#include "base/files.h"
#include "base/unicode.h"
#include "server/fixture.h"
#include "server/harness/server_process.h"

#include <csignal>
#include <fmt/core.h>
#include <future>
#include <re2/re2.h>

namespace lt::server {
namespace {

/// The real program.
class Process : public ServerSteps {
protected:
    /// On the last one's port.
    void start(const std::vector<std::string>& arguments = {}) {
        // Port 0 at first, so the system picks a free one. Later starts read the port from the
        // previous `ServerProcess`, which must happen before `emplace` destroys it.
        const std::string listen = "127.0.0.1:" + std::to_string(server ? server->port() : 0);
        server.emplace(folder.path(), arguments, listen);
        url = server->url();
        // An empty address means that the program did not come up.
        ASSERT_NE(url, "");
    }

    std::optional<ServerProcess> server;
};

TEST_F(Process, WhatWasAcknowledgedSurvivesBeingKilled) {
    start();
    Device ann = member("ann"), bob = member("bob"), cat = guest();
    finishGame(cat, ann);
    // Left unconfirmed until after the restart, so the pending registration has to survive the
    // kill too.
    cat.askToRegister("cat@example.org", samplePassword);
    SampleGame game(sampleSettings(3));
    startGame(game, {&ann, &bob, &cat});
    ann.act("addfriend", bob);
    ann.say(cat, "Hello!");
    ASSERT_EQ(ann.turn(game.playWord()), "0");

    // SIGKILL cannot be caught, so no shutdown code gets to save anything. -1 stands for a death
    // by signal, while the SIGTERM at the end gives the program's own exit code 0.
    EXPECT_EQ(server->finish(SIGKILL), -1);
    start();

    const NetTable table = cat.poll();
    EXPECT_EQ(table.subdata.data, game.data());
    EXPECT_EQ(netindexes(table), netindexes({&ann, &bob, &cat}));
    EXPECT_THAT(table.netdata.messagelist, SizeIs(1));
    EXPECT_THAT(ann.poll().netdata.playerslist.at(0).friendslistindex, ElementsAre(bob.me.netindex));
    // Ann's move was kept, so the turn is Bob's and the restarted server accepts his word.
    EXPECT_EQ(bob.turn(game.playWord()), "0");
    EXPECT_EQ(cat.scores(ann.me.netindex, {smallBoard}).at(0).exp, 4);
    EXPECT_THAT(Browser(url).get(confirm(linkIn(takeMail()), samplePassword)).body, HasSubstr("Your account is ready"));
    // The password is right, but Ann is still at a table on her own device, so another device gets
    // "102" and hers gets "100".
    EXPECT_EQ(cat.logIn("ann@example.org", samplePassword), "102");
    EXPECT_EQ(ann.logIn("ann@example.org", samplePassword), "100");
    EXPECT_EQ(server->finish(SIGTERM), 0);
}

TEST_F(Process, AKillInTheMiddleOfPlayingLosesNoAcknowledgedTurn) {
    start();
    Device ann = member("ann"), bob = member("bob");
    SampleGame game(sampleSettings(2, 9));
    startGame(game, {&ann, &bob});
    std::atomic<int> acknowledged = 0;
    for (int round = 0; round < 3; ++round) {
        const int enough = acknowledged + 15;
        auto playing = std::async(std::launch::async, [&] {
            // The parity of the count picks the mover: Ann on even, Bob on odd. The count must
            // therefore match the moves the server holds.
            while ((acknowledged % 2 ? bob : ann).turn(game.playWord()) == "0")
                ++acknowledged;
        });
        // Also ends when the player thread stops early, so a refused turn fails the assertion
        // below instead of hanging the test.
        while (acknowledged < enough && playing.wait_for(1ms) != std::future_status::ready) {
        }
        // Killed while turns are still being sent; the turn that gets no answer ends the player's
        // loop.
        server->finish(SIGKILL);
        // Waits for the thread to finish with `game` and the count, which the lines below read and
        // replace.
        playing.get();
        ASSERT_GE(acknowledged, enough);
        start();
        // The last move may have been stored though its answer was lost, so the game goes on from
        // the server's state. With 15 turns acknowledged and 17 words in the list, 16 moves were
        // kept, and the count becomes 16 with Ann to move.
        game.state = fromJson<GameOnlineData>(ann.poll().subdata.data).value();
        EXPECT_GE(std::ssize(game.state.composedWordlist), acknowledged + 1);
        acknowledged = static_cast<int>(game.state.composedWordlist.size()) - 1;
    }
}

TEST_F(Process, ServesHttpsWithASecureCookie) {
    const std::string certificate = folder.path() / "cert.pem", key = folder.path() / "key.pem";
    ASSERT_EQ(std::system(fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                                      "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}'",
                                      certificate, key)
                              .c_str()),
              0);
    start({"--tls-cert", certificate, "--tls-key", key});
    EXPECT_THAT(url, StartsWith("https://127.0.0.1:"));
    Device device(url);
    // The certificate has no known issuer, so the device has to be given it before its first
    // request.
    device.trustedCertificate = certificate;
    const Reply login = device.script("login/login", {});
    EXPECT_THAT(login.headers, AllOf(HasSubstr("; HttpOnly; SameSite=Lax; Secure"),
                                     HasSubstr("Strict-Transport-Security: max-age=31536000")));
    EXPECT_EQ(device.askToRegister("ann@example.org", samplePassword), "104");
    EXPECT_EQ(device.get(linkIn(takeMail())).status, 200);
    // The header must come with error pages as well, not only with answers that succeed.
    EXPECT_THAT(device.get("/nothing").headers, HasSubstr("Strict-Transport-Security"));
    EXPECT_EQ(server->finish(SIGTERM), 0);
}

TEST_F(Process, AGetOfAMailedLinkChangesNothing) {
    start();
    Device owner = member("ann"), stranger = guest();
    ASSERT_EQ(stranger.askToReset("ann@example.org", "stranger's"), "400");
    const std::string reset = linkIn(takeMail());
    ASSERT_EQ(stranger.askToRegister("bob@example.org", "stranger's"), "104");
    const std::string registration = linkIn(takeMail());
    // Taken once both links exist, so the later comparison covers only what opening and trying to
    // confirm them does.
    const std::string before = wholeDatabase();
    for (const std::string& link : {reset, registration}) {
        Browser scanner(url);
        EXPECT_EQ(scanner.head(link).status, 200);
        EXPECT_EQ(scanner.get(link).status, 200);
        // A second GET gives the same page, as the first has not used the link up.
        EXPECT_EQ(scanner.get(link).status, 200);
        // Confirming takes the password given with the request, here the stranger's. The owner,
        // who gives another, is refused, and the refusal must leave the database unchanged as
        // well.
        EXPECT_THAT(confirm(link, samplePassword), HasSubstr("notice=wrong")) << "the owner cannot confirm it either";
    }
    EXPECT_EQ(wholeDatabase(), before);
    EXPECT_EQ(stranger.logIn("ann@example.org", "stranger's"), "101");
    EXPECT_EQ(stranger.logIn("bob@example.org", "stranger's"), "101");
    EXPECT_EQ(Device(url).logIn("ann@example.org", samplePassword), "102") << "still the owner's, and still playing";
}

TEST_F(Process, AnswersBrowsersWithPagesOfTheSiteInTheirLanguage) {
    start();
    struct Case {
        std::string method, path, languages;
        long status;
        std::string home;
    };
    // 307,200 bytes, more than a turn may carry; only the case that expects 413 sends it.
    const std::string tooMuch(300 << 10, 'x');
    // `home` also tells the expected language: "/" for English, "/ru/" for Russian. The cases show
    // what decides it: the browser's languages, a path under /doc/ru/, and `lang=0`, which wins
    // over a browser that asks for English.
    for (const Case& item :
         {Case{"GET", "/nothing", "", 404, "/"}, Case{"GET", "/nothing", "ru-RU,ru;q=0.9,en;q=0.8", 404, "/ru/"},
          Case{"GET", "/doc/ru/nothing.html", "", 404, "/ru/"}, Case{"GET", "/nothing?lang=0", "en", 404, "/ru/"},
          Case{"POST", "/doc/info.html", "", 405, "/"}, Case{"POST", scriptAddress("table/turn"), "ru", 413, "/ru/"},
          Case{"GET", "/multiv5/confirm/reset.php?token=spent", "", 410, "/"}}) {
        Browser browser(url);
        browser.languages = item.languages;
        const Form form{{"data", item.status == 413 ? tooMuch : ""}};
        const Reply reply = item.method == "GET" ? browser.get(item.path) : browser.post(item.path, form);
        EXPECT_EQ(reply.status, item.status) << item.path;
        // Strict-Transport-Security must be absent here, since this server speaks plain HTTP.
        EXPECT_THAT(reply.headers,
                    AllOf(HasSubstr("Content-Type: text/html; charset=utf-8"),
                          HasSubstr("Content-Security-Policy: default-src 'none';"),
                          HasSubstr("X-Content-Type-Options: nosniff"), HasSubstr("Referrer-Policy: no-referrer"),
                          Not(HasSubstr("Strict-Transport-Security"))))
            << item.path;
        EXPECT_THAT(reply.body, AllOf(HasSubstr(item.home == "/" ? "<html lang=\"en\">" : "<html lang=\"ru\">"),
                                      HasSubstr("<a class=\"button primary\" href=\"" + item.home + "\">")))
            << item.path;
        // The language switch leads to the same explanation, and keeps its status.
        std::string other, title;
        // The raw string needs its `re` delimiter because the pattern itself contains a bracket
        // followed by a quote.
        ASSERT_TRUE(RE2::PartialMatch(reply.body, R"re(<a class="language" href="([^"]+)")re", &other)) << item.path;
        ASSERT_TRUE(RE2::PartialMatch(reply.body, "<h1>([^<]+)</h1>", &title));
        // The address stands in HTML, where & is written as &amp;, so it is decoded before use. It
        // is fetched with GET even where the page came from a POST, and must still give 405 or
        // 413.
        const Reply translated = browser.get(replaceAll(other, "&amp;", "&"));
        EXPECT_EQ(translated.status, item.status) << other;
        EXPECT_THAT(translated.body, AllOf(Not(HasSubstr("<h1>" + title + "</h1>")),
                                           HasSubstr(item.home == "/" ? "<html lang=\"ru\">" : "<html lang=\"en\">")))
            << other;
    }
    EXPECT_THAT(Browser(url).post("/doc/info.html", {}).headers, HasSubstr("Allow: GET, HEAD"));
}

TEST_F(Process, APhotoTooLargeIsReadToItsEndAndAnsweredWithTheAccountPage) {
    start();
    // As a browser does it: the whole body first, and only then the answer.
    Socket browser;
    browser.connectTo(server->port());
    // 12,582,912 bytes, all sent before anything is read. A server that answered and closed early
    // could reset the connection, and the browser would lose the answer.
    const std::string body(12 << 20, 'x');
    browser.send(fmt::format("POST /multiv5/login/cabinet.php?lang=0 HTTP/1.1\r\nHost: x\r\n"
                             "Content-Type: multipart/form-data; boundary=edge\r\nContent-Length: {}\r\n\r\n",
                             body.size()) +
                 body);
    // 303 makes a browser fetch the account page with GET, and the address keeps the language of
    // the request.
    EXPECT_THAT(browser.receive(),
                AllOf(StartsWith("HTTP/1.1 303"), HasSubstr("Location: /multiv5/login/cabinet.php?lang=0\r\n")));
}

TEST_F(Process, RefusesToStartOnWhatItCannotUse) {
    // This server holds the folder and the port that the first two attempts ask for.
    start();
    const TempFolder other;
    const std::string takenPort = "127.0.0.1:" + std::to_string(server->port());
    // Signal 0 delivers nothing, so the exit code is the one the program chose itself.
    EXPECT_EQ(ServerProcess(folder.path()).finish(0), 1) << "a folder in use";
    EXPECT_EQ(ServerProcess(other.path(), {}, takenPort).finish(0), 1);
    EXPECT_EQ(ServerProcess(other.path(), {}, "127.0.0.1").finish(0), 1);
    EXPECT_EQ(ServerProcess(other.path(), {"--tls-cert", "/none", "--tls-key", "/none"}).finish(0), 1);
    // Any positive code will do here; a death by signal would give -1 and fail.
    EXPECT_GT(ServerProcess(other.path(), {"--smtp", "smtp://127.0.0.1"}).finish(0), 0) << "no sender";
}

TEST_F(Process, ClosesItsDataFolderToOtherUsersUnlessTheyShareIt) {
    namespace fs = std::filesystem;
    // Mode 755, which the server has to narrow to 700.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    start();
    EXPECT_EQ(fs::status(folder.path()).permissions(), fs::perms::owner_all);
    const TempFolder shared;
    // Mode 1777, as on a common temporary folder: others may write here, so the server must start
    // and leave the permissions alone.
    fs::permissions(shared.path(), fs::perms::all | fs::perms::sticky_bit);
    EXPECT_NE(ServerProcess(shared.path()).url(), "");
    EXPECT_EQ(fs::status(shared.path()).permissions(), fs::perms::all | fs::perms::sticky_bit);
}

TEST(Defaults, MatchTheGamesInstallation) {
    struct Installation {
        std::string host, secret_code, constscorename;
    } installation;
    ASSERT_TRUE(json::parse(readFile(defaultAssetFolder() / "installation.json").value(), [&](const json::Value& root) {
        json::read(*json::find(root, "host"), installation.host);
        json::read(*json::find(root, "secret_code"), installation.secret_code);
        json::read(*json::find(root, "constscorename"), installation.constscorename);
    }));
    // The installation file holds a full address and `listen` only host and port, so changing
    // either side alone fails here.
    EXPECT_EQ(installation.host, "http://" + Options().listen);
    EXPECT_EQ(installation.secret_code, Options().clientCode);
    EXPECT_EQ(installation.constscorename, Options().scorePrefix);
}

} // namespace
} // namespace lt::server
