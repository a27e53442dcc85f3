#include "base/files.h"
#include "model/scores/core_score_controller.h"
#include "server/fixture.h"
#include "server/harness/server_process.h"

#include <chrono>
#include <fmt/core.h>
#include <map>
#include <poll.h>
#include <re2/re2.h>
#include <thread>

// A modified client, from outside: the real program, raw forms, and several addresses of loopback.
namespace lt::server {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Whether the server has hung up, waiting at most `patience` for it. An answer counts as no hanging up.
bool hasHungUp(const Socket& socket, std::chrono::milliseconds patience) {
    pollfd watched{socket.number(), POLLIN, 0};
    char byte = 0;
    return poll(&watched, 1, static_cast<int>(patience.count())) > 0 &&
           recv(socket.number(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

/// The first line of the answer, read to its end.
std::string statusOf(const Socket& socket) {
    std::string heard;
    for (std::string more; !(more = socket.receive()).empty();)
        heard += more;
    return heard.substr(0, heard.find("\r\n"));
}

/// Keeps connections from one address full of pipelined requests until it is destroyed: in each round of eight, one
/// newcomer's login among polls of the lobby. Counts the answers that told it the server was busy.
class Flood {
public:
    Flood(int port, const std::string& from, const std::string& cookie, int connections) {
        const std::string poll = postRequest("lobby/list", encodeForm({{"gamename", "lettertrail"}, {"lang", "1"}}),
                                             "Cookie: " + cookie + "\r\n");
        std::string round;
        for (int pipelined = 0; pipelined < 7; ++pipelined)
            round += poll;
        round += postRequest("login/login", encodeForm({{"playername", "Bot"}, {"netversion", "1.0.0"}}));
        for (int thread = 0; thread < 4; ++thread) {
            _threads.emplace_back([=, this](std::stop_token stop) {
                std::vector<Socket> sockets(connections / 4);
                std::vector<Stream> streams(sockets.size());
                for (Socket& socket : sockets)
                    socket.connectTo(port, from);
                for (long rounds = 1; !stop.stop_requested(); ++rounds) {
                    for (const Socket& socket : sockets)
                        socket.send(round);
                    for (size_t which = 0; which < sockets.size(); ++which)
                        read(sockets[which], streams[which], rounds * 8);
                }
            });
        }
    }

    int busy() const { return _busy; }

private:
    struct Stream {
        std::string tail;
        long answers = 0;
    };

    /// Until that many answers have begun; a status line may be split between two reads.
    void read(const Socket& socket, Stream& stream, long answers) {
        while (stream.answers < answers) {
            const std::string more = socket.receive();
            if (more.empty())
                return;
            const std::string text = stream.tail + more;
            stream.answers += endingAfter(text, "HTTP/1.1 ", stream.tail.size());
            _busy += static_cast<int>(endingAfter(text, "HTTP/1.1 503", stream.tail.size()));
            stream.tail = text.substr(text.size() - std::min<size_t>(text.size(), 11));
        }
    }

    /// The occurrences that end beyond `counted`, those before having been counted already.
    static long endingAfter(const std::string& text, const std::string& what, size_t counted) {
        long found = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            found += at + what.size() > counted;
        return found;
    }

    std::atomic<int> _busy = 0;
    std::vector<std::jthread> _threads;
};

class Outside : public ServerSteps {
protected:
    void start(const std::vector<std::string>& arguments = {}) {
        server.emplace(folder.path(), arguments, "127.0.0.1:0", folder.path() / "server.log");
        url = server->url();
        ASSERT_NE(url, "");
    }

    /// Begins a request from `from` with `head` and as much of its body as `sent`, and leaves the rest unsent.
    std::unique_ptr<Socket> begin(const std::string& from, const std::string& head, const std::string& sent = "") {
        auto socket = std::make_unique<Socket>();
        socket->connectTo(server->port(), from);
        socket->send(head + sent);
        return socket;
    }

    /// A form post that announces `length` bytes of body.
    static std::string formHead(const std::string& script, size_t length) {
        return fmt::format("POST {} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nContent-Type: application/"
                           "x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
                           scriptAddress(script), length);
    }

    /// A guest logs in from its own address and polls the lobby, as a game does, and notes how long that took.
    void serveVictim(Device& victim) {
        const auto began = std::chrono::steady_clock::now();
        ASSERT_EQ(victim.logIn(), "101");
        ASSERT_EQ(victim.list().code(), "0");
        victimTimes.push_back(std::chrono::steady_clock::now() - began);
    }

    /// For two seconds the victim visits while every slow connection sends `piece` after each pause.
    void serveVictimWhileTheyTrickle(Device& victim, const std::vector<std::unique_ptr<Socket>>& slow,
                                     const std::string& piece, Milliseconds pause) {
        const auto began = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - began < 2s) {
            serveVictim(victim);
            for (const auto& socket : slow)
                socket->send(piece);
            std::this_thread::sleep_for(pause);
        }
    }

    /// The slowest of the victim's visits, for the record: how the attack felt, which no test should judge.
    void reportVictim(const std::string& attack) {
        Milliseconds slowest{0};
        for (const auto time : victimTimes)
            slowest = std::max<Milliseconds>(slowest, time);
        RecordProperty(attack + "_victim_slowest_ms", std::to_string(static_cast<int>(slowest.count())));
        std::cout << fmt::format("{}: {} visits of the victim, the slowest in {:.1f} ms\n", attack, victimTimes.size(),
                                 slowest.count());
    }

    std::string log() const { return readFile(folder.path() / "server.log").value_or(""); }

    /// Posts one form from `from`, on a connection of its own, and answers with the reply's status text.
    std::string raw(const std::string& from, const std::string& script, const Form& form,
                    const std::string& headers = "") const {
        Socket socket;
        socket.connectTo(server->port(), from);
        socket.send(postRequest(script, encodeForm(form), "Connection: close\r\n" + headers));
        std::string heard;
        for (std::string more; !(more = socket.receive()).empty();)
            heard += more;
        return fromJson<DataConnect>(heard.substr(std::min(heard.find("\r\n\r\n"), heard.size())))
            .value_or(DataConnect{.error = "no reply"})
            .error;
    }

    std::string guestLogin(const std::string& from, const std::string& headers = "") const {
        return raw(from, "login/login", {{"playername", "Bot"}, {"netversion", "1.0.0"}}, headers);
    }

    /// The session's cookie and who it names.
    static Form as(const Device& device, Form form) {
        form.emplace_back("netindex", device.me.netindex);
        return form;
    }
    static std::string cookieOf(const Device& device) { return "Cookie: " + device.cookies + "\r\n"; }

    std::optional<ServerProcess> server;
    std::vector<std::chrono::steady_clock::duration> victimTimes;
};

TEST_F(Outside, OneAddressCannotFillTheSessionsOrSpeakForAnother) {
    start({"--most-sessions", "100", "--trusted-proxy", "127.0.0.3"});
    constexpr int burst = 300;
    for (int login = 0; login < burst; ++login)
        ASSERT_EQ(guestLogin("127.0.0.2"), "101") << login;
    EXPECT_EQ(guestLogin("127.0.0.2"), "1002") << "a burst from one address ends";
    EXPECT_EQ(guestLogin("127.0.0.2", "X-Forwarded-For: 10.0.0.9\r\n"), "1002") << "only a trusted proxy says so";
    EXPECT_THAT(select("SELECT count(*) FROM sessions"), "100");

    Device ann = member("ann");
    ann.from = "127.0.0.4";
    EXPECT_EQ(ann.logIn("ann@example.org", samplePassword), "100") << "the longest idle guests made room";
    EXPECT_EQ(ann.list().code(), "0");

    Device gus = guest();
    gus.from = "127.0.0.5";
    for (int login = 0; login < burst; ++login) {
        ASSERT_EQ(guestLogin("127.0.0.3", "X-Forwarded-For: 10.0.0.9, 192.0.2.1\r\n"), "101") << login;
        if (login % 20 == 0) {
            ASSERT_EQ(gus.list().code(), "0") << "a guest who plays is not the idlest";
        }
    }
    EXPECT_EQ(guestLogin("127.0.0.3", "X-Forwarded-For: 192.0.2.1\r\n"), "1002") << "the client behind the proxy";
    EXPECT_EQ(guestLogin("127.0.0.3", "X-Forwarded-For: 192.0.2.9\r\nX-Forwarded-For: 192.0.2.1\r\n"), "1002")
        << "a line of the client's own before the proxy's";
    EXPECT_EQ(guestLogin("127.0.0.3", "X-Forwarded-For: 192.0.2.1, 192.0.2.2\r\n"), "101") << "its neighbour";
    EXPECT_EQ(ann.list().code(), "0") << "players with an account stay while there are guests";
    EXPECT_THAT(select("SELECT count(*) FROM sessions"), "100");
}

TEST_F(Outside, OneAddressTakesOnlyItsShareOfTheBodiesAndOnlyForAWhile) {
    // Long enough that the attacker's share is still full after the victim's visits, even on a busy machine.
    start({"--bodies-budget", "4", "--bodies-per-address", "1", "--request-time", "6"});
    // Bodies that stop short: each holds 200 KB of the budget, and a byte more every half second keeps it busy.
    constexpr size_t announced = 250'000, held = 200'000;
    std::vector<std::unique_ptr<Socket>> slow;
    for (int upload = 0; upload < 8; ++upload)
        slow.push_back(begin("127.0.0.2", formHead("login/login", announced), std::string(held, 'x')));

    Device victim(url);
    victim.from = "127.0.0.3";
    serveVictimWhileTheyTrickle(victim, slow, "x", 500ms);
    const std::string login = encodeForm({{"netversion", "1.0.0"}, {"padding", std::string(held, 'x')}});
    const auto logIn = [&] { return statusOf(*begin("127.0.0.2", formHead("login/login", login.size()), login)); };
    EXPECT_EQ(logIn(), "HTTP/1.1 503 Service Unavailable") << "the attacker's own share is full";
    for (const auto& socket : slow)
        EXPECT_TRUE(hasHungUp(*socket, 20s)) << "trickling keeps no body beyond the request time";
    EXPECT_EQ(logIn(), "HTTP/1.1 200 OK") << "the share is back";
    serveVictim(victim);
    EXPECT_THAT(log(), HasSubstr("one address had its share of that memory")) << "the operator sees the 503";
    reportVictim("bodies");
}

TEST_F(Outside, OneAddressCannotHoldEveryConnection) {
    // Long enough that the victim's first visit ends well before the slow connections are cut, even on a busy machine.
    start({"--connections-per-address", "20", "--request-time", "6"});
    // Each sends a header line now and then, and never ends its headers.
    std::vector<std::unique_ptr<Socket>> slow;
    for (int connection = 0; connection < 60; ++connection)
        slow.push_back(begin("127.0.0.2", "POST /multiv5/login/login.php HTTP/1.1\r\nHost: localhost\r\n"));

    Device victim(url);
    victim.from = "127.0.0.3";
    serveVictim(victim);
    // The victim came after them all, so each of them has been let in or turned away by now.
    const auto open = std::ranges::count_if(slow, [](const auto& socket) { return !hasHungUp(*socket, 0ms); });
    EXPECT_LE(open, 20);
    EXPECT_GT(open, 0);
    serveVictimWhileTheyTrickle(victim, slow, "X-Slow: 1\r\n", 300ms);
    for (const auto& socket : slow)
        EXPECT_TRUE(hasHungUp(*socket, 20s)) << "headers that never end are cut off at the request time";
    EXPECT_EQ(guestLogin("127.0.0.2"), "101");
    reportVictim("slow headers");
}

TEST_F(Outside, OnlyTheUploadTakesAMultipartBodyAndNoneHasMoreFieldsThanAForm) {
    start();
    std::string tiny;
    for (int field = 0; tiny.size() < (8 << 20) - 100; ++field)
        tiny += fmt::format("--edge\r\nContent-Disposition: form-data; name=\"f{}\"\r\n\r\n1\r\n", field);
    tiny += "--edge--\r\n";
    const auto post = [&](const std::string& path) {
        return fmt::format("POST {} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nContent-Type: multipart/"
                           "form-data; boundary=edge\r\nContent-Length: {}\r\n\r\n",
                           path, tiny.size());
    };

    const auto script = begin("127.0.0.2", post(scriptAddress("lobby/list")));
    EXPECT_EQ(statusOf(*script), "HTTP/1.1 415 Unsupported Media Type") << "answered before the body is read";

    Device victim(url);
    victim.from = "127.0.0.3";
    std::vector<std::unique_ptr<Socket>> uploads;
    // Two fit into one address's share of the bodies' memory.
    for (int upload = 0; upload < 2; ++upload)
        uploads.push_back(begin("127.0.0.2", post("/multiv5/login/cabinet.php"), tiny));
    for (int visit = 0; visit < 10; ++visit)
        serveVictim(victim);
    for (const auto& upload : uploads)
        EXPECT_EQ(statusOf(*upload), "HTTP/1.1 400 Bad Request") << "no more than a form's fields";
    reportVictim("tiny fields");
}

TEST_F(Outside, TheOwnerLogsInWhileAHundredAddressesGuessAtTheAccount) {
    start();
    Device owner = member("ann");
    owner.logOut();
    const std::string guess =
        encodeForm({{"login", "ann@example.org"}, {"password", "wrong"}, {"netversion", "1.0.0"}});
    std::vector<std::unique_ptr<Socket>> guesses;
    for (int address = 1; address <= 100; ++address) {
        for (int again = 0; again < 3; ++again)
            guesses.push_back(begin(fmt::format("127.0.1.{}", address), formHead("login/login", guess.size()), guess));
    }
    // A guess that comes after the owner's check may take its place in the queue, as the game's own retry would.
    const auto logIn = [&](Device& device, const std::string& name) {
        const auto began = std::chrono::steady_clock::now();
        std::string code = device.logIn(name + "@example.org", samplePassword);
        for (auto pause = 500ms; code == "HTTP 503" && pause <= 4s; pause *= 2) {
            std::this_thread::sleep_for(pause);
            code = device.logIn(name + "@example.org", samplePassword);
        }
        EXPECT_EQ(code, "100") << name;
        victimTimes.push_back(std::chrono::steady_clock::now() - began);
    };
    owner.from = "127.0.0.3";
    logIn(owner, "ann");
    Device other = member("bob");
    other.from = "127.0.0.4";
    logIn(other, "bob");
    reportVictim("password guesses");
}

TEST_F(Outside, SuggestedWordsAreBoundedByPlayerAddressAndInAll) {
    start({"--most-reports", "30"});
    const auto suggest = [](Device& device, int word) {
        return device
            .script("action/sendfeedback", {{"netindex", device.me.netindex},
                                            {"word", fmt::format("WORD{}", word)},
                                            {"anotation", std::string(4000, 'x')},
                                            {"lang", "1"}})
            .code();
    };
    Device ann = member("ann");
    for (int word = 0; word < 20; ++word)
        ASSERT_EQ(suggest(ann, word), "0") << word;
    EXPECT_EQ(suggest(ann, 20), "1002") << "20 an hour from one player";
    for (int word = 21; word < 150; ++word)
        ASSERT_EQ(suggest(ann, word), "1002") << word;
    Device bob = guest();
    EXPECT_EQ(suggest(bob, 0), "0") << "the refused ones spent none of the address's 120";
    for (int address = 1; address <= 20; ++address) {
        Device visitor(url);
        visitor.from = fmt::format("127.0.2.{}", address);
        ASSERT_EQ(visitor.logIn(), "101");
        EXPECT_EQ(suggest(visitor, address), address <= 9 ? "0" : "1002") << "30 waiting at most";
    }
    EXPECT_EQ(select("SELECT count(*) FROM word_feedback"), "30");
}

TEST_F(Outside, NobodyTakesARegisteredNameOrOneThatLooksLikeItOrNone) {
    start();
    Device ann = member("Ann");
    const auto nameOf = [&](const std::string& chosen, const std::string& from) {
        Device visitor(url);
        visitor.from = from;
        visitor.me.playername = chosen;
        EXPECT_EQ(visitor.logIn(), "101");
        return visitor.me.playername;
    };
    const std::vector<std::pair<std::string, std::string>> names{
        {"Ann", "Player"},
        {"ANN", "Player"},
        {"\u0410nn", "Player"}, // a Cyrillic А
        {"A\u200Bnn", "Player"},
        {"\u202Enna", "nna"},
        {"\u3164\u3164", "Player"},
        {"\u2800", "Player"},
        {"Anna", "Anna"},
        // Variation selectors and other marks that show nothing, and a letter of another style.
        {"Ann\uFE0F", "Player"},
        {"Ann\U000E0100", "Player"},
        {"A\u034Fnn", "Player"},
        {"Ann\u17B4", "Player"},
        {"Ann\u180B", "Player"},
        {"\U0001D400nn", "Player"},
        {"\U0001D41Anna", "\U0001D41Anna"}};
    for (size_t which = 0; which < names.size(); ++which)
        EXPECT_EQ(nameOf(names[which].first, fmt::format("127.0.4.{}", which + 1)), names[which].second)
            << names[which].first;
    EXPECT_EQ(ann.me.playername, "Ann");
}

TEST_F(Outside, AnAddressWithAnAccountAndOneWithoutGetTheSameAnswers) {
    start();
    member("ann");
    // The same mails to both addresses so far.
    EXPECT_EQ(Device(url).askToRegister("nobody@example.org", "secret"), "104");
    Device prober(url);
    prober.from = "127.0.0.2";
    // The status and the body, without what a login makes anew each time.
    const auto answer = [&](const std::string& script, const Form& form, Milliseconds& took) {
        const auto began = std::chrono::steady_clock::now();
        const Reply reply = prober.script(script, form);
        took += std::chrono::steady_clock::now() - began;
        std::string body = reply.body;
        RE2::GlobalReplace(&body, R"re("(netindex|regtoken)":"[^"]*")re", "");
        return std::to_string(reply.status) + " " + body;
    };
    std::map<std::string, std::vector<std::string>> answers;
    std::map<std::string, Milliseconds> times;
    for (const std::string address : {"ann@example.org", "nobody@example.org"}) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            answers[address].push_back(
                answer("confirm/passworddrop", {{"password", "new"}, {"login", address}}, times["drop " + address]));
            answers[address].push_back(
                answer("login/login",
                       {{"login", address}, {"password", "wrong"}, {"playername", "Bot"}, {"netversion", "1.0.0"}},
                       times["login " + address]));
        }
    }
    EXPECT_EQ(answers["ann@example.org"], answers["nobody@example.org"]);
    EXPECT_THAT(answers["nobody@example.org"], AllOf(Contains(HasSubstr(R"("error":"400")")).Times(4),
                                                     Contains(HasSubstr(R"("error":"1002")")).Times(2)))
        << "five mails to an address in an hour, whether or not it has an account";
    for (const auto& [what, took] : times)
        std::cout << fmt::format("{}: 6 answers in {:.1f} ms\n", what, took.count());
}

TEST_F(Outside, OneAddressMakesOnlyAFewTablesAndTheListHasRoomForEveryAddress) {
    const auto fill = [&](int tables) {
        std::vector<std::string> codes;
        for (int table = 0; table < tables; ++table) {
            Device attacker(url);
            attacker.from = "127.0.0.2";
            EXPECT_EQ(attacker.logIn(), "101");
            codes.push_back(attacker.make(SampleGame(sampleSettings(10))));
        }
        return codes;
    };
    const auto listed = [&] {
        Device observer(url);
        observer.from = "127.0.0.4";
        observer.logIn();
        return observer.list().as<NetGamesListLobby>().datalist;
    };
    const auto victimMakes = [&] {
        Device victim(url);
        victim.from = "127.0.0.3";
        EXPECT_EQ(victim.logIn(), "101");
        EXPECT_EQ(victim.make(SampleGame(sampleSettings(10))), "500");
        return victim.table.game_id;
    };

    start();
    const std::vector<std::string> made = fill(11);
    EXPECT_EQ(std::ranges::count(made, "500"), 10);
    EXPECT_EQ(made.back(), "701") << "the eleventh from one address";
    victimMakes();

    // With room for all of them, the attacker's 200 leave the victim's table a place among the 200 listed.
    server.reset();
    start({"--tables-per-address", "1000"});
    EXPECT_THAT(fill(200), Each(Eq("500")));
    const std::string victims = victimMakes();
    const auto tables = listed();
    const auto place = std::ranges::find(tables, victims, [](const auto& view) { return view.config.game_id; });
    std::cout << fmt::format("{} tables listed; the victim's, made after the attacker's 200, is number {}\n",
                             tables.size(), place - tables.begin() + 1);
    EXPECT_EQ(tables.size(), 200u);
    EXPECT_NE(place, tables.end());
}

TEST_F(Outside, AFloodFromOneAddressTurnsAwayItsOwnNewcomersAndLetsTheOthersIn) {
    start();
    Device attacker = guest();
    attacker.from = "127.0.0.2";
    std::vector<int> tries;
    {
        const Flood flood(server->port(), "127.0.0.2", attacker.cookies, 256);
        std::this_thread::sleep_for(300ms);
        for (int newcomer = 1; newcomer <= 30; ++newcomer) {
            Device victim(url);
            victim.from = fmt::format("127.0.1.{}", newcomer);
            int tried = 1;
            for (; victim.logIn() == "HTTP 503" && tried < 5; ++tried)
                std::this_thread::sleep_for(500ms);
            tries.push_back(tried);
        }
        std::cout << fmt::format("while one address flooded, {} of 30 newcomers from others needed a second try, "
                                 "{} more; the flood's own logins were turned away {} times\n",
                                 std::ranges::count_if(tries, [](int tried) { return tried > 1; }),
                                 std::ranges::count_if(tries, [](int tried) { return tried > 2; }), flood.busy());
        EXPECT_GT(flood.busy(), 0);
    }
    EXPECT_THAT(tries, Each(Le(2))) << "let in at the first or second try";
    EXPECT_THAT(log(), HasSubstr("one address had its share of that queue")) << "the operator sees the 503s";
}

TEST_F(Outside, AnErrorPageLinksOnlyWithinTheSite) {
    start();
    const Reply page = Browser(url).get("//other.example/page");
    EXPECT_EQ(page.status, 404);
    EXPECT_THAT(page.body, Not(HasSubstr("\"//other.example")));
    EXPECT_THAT(page.body, HasSubstr("\"/other.example/page?lang=0\""));
}

TEST_F(Outside, StrangersCannotBefriendLikeOrComplain) {
    start();
    Device ann = member("ann"), bob = member("bob"), eve = member("eve");
    ann.from = "127.0.0.2";
    bob.from = "127.0.0.3";
    for (const char* action : {"addfriend", "like", "sendclaim"}) {
        for (int netindex = 1; netindex <= 3; ++netindex)
            EXPECT_EQ(raw("127.0.0.4", fmt::format("action/{}", action),
                          as(eve, {{"tonetindex", std::to_string(netindex)}}), cookieOf(eve)),
                      "1002")
                << action << " " << netindex;
    }
    EXPECT_EQ(select("SELECT * FROM friends") + select("SELECT * FROM likes") + select("SELECT * FROM complaints"), "");

    finishGame(ann, bob);
    EXPECT_EQ(ann.act("addfriend", bob), "0");
    SampleGame game;
    game.settings.onlyfriends = true;
    ann.make(game);
    EXPECT_EQ(eve.join(ann.table.game_id), "701");
    EXPECT_THAT(eve.list().as<NetGamesListLobby>().datalist, IsEmpty());
    EXPECT_EQ(bob.join(ann.table.game_id), "700");
}

TEST_F(Outside, OnlyFinishedGamesMakeRecords) {
    start();
    Device ann = member("ann"), bob = member("bob");
    ann.from = "127.0.0.2";
    bob.from = "127.0.0.3";
    const std::string posted = toJson(PlayerStatistics{.exp = 999'999'999, .elo = 999'999});
    EXPECT_EQ(raw("127.0.0.2", "score/sendplayerscore",
                  as(ann, {{"scorename", "lettertrail_55_1_0"}, {"data", posted}}), cookieOf(ann)),
              "1002");
    for (int made = 0; made < 200; ++made) {
        ASSERT_EQ(raw("127.0.0.2", "score/sendplayerscore",
                      as(ann, {{"scorename", fmt::format("x{}_55_1_0", made)}, {"data", posted}}), cookieOf(ann)),
                  "1002");
    }
    EXPECT_EQ(select("SELECT * FROM scores"), "");

    SampleGame game(sampleSettings(2, 2));
    startGame(game, {&ann, &bob});
    ann.turn(game.playWord());
    bob.turn(game.playWord());
    std::vector<Player> seats;
    for (const Device* device : {&ann, &bob})
        seats.push_back({.index = static_cast<int>(seats.size()),
                         .netindex = device->me.netindex,
                         .playerGameScore = game.state.playersGameScore[seats.size()]});
    const Reply top = ann.script("score/gettopscores", {{"scorename", smallBoard}, {"netindex", "none"}});
    std::vector<PlayerStatistics> listed;
    for (const Player& player : top.as<BestScore>().players)
        listed.push_back(player.playerStatistics);
    std::vector<PlayerStatistics> settled;
    for (Player& player : CoreScoreController::SettlePlayers(seats)) {
        player.playerStatistics.field = 2;
        player.playerStatistics.lang = 1;
        player.playerStatistics.date = listed.at(settled.size()).date;
        settled.push_back(player.playerStatistics);
    }
    EXPECT_EQ(listed, settled);
}

TEST_F(Outside, DesertedGamesGiveNoWinAndAnAccountSettlesOnlySoManyAnHour) {
    start({"--games-per-hour", "3"});
    Device ann = member("ann"), partner = guest(), bob = member("bob");
    ann.from = partner.from = "127.0.0.2";
    bob.from = "127.0.0.3";
    const auto annsWins = [&] { return ann.scores(ann.me.netindex, {smallBoard}).at(0).win; };
    for (int round = 0; round < 20; ++round) {
        SampleGame game(sampleSettings(2, 2));
        startGame(game, {&ann, &partner});
        ASSERT_EQ(ann.turn(game.playWord()), "0");
        ASSERT_EQ(partner.close(), "0") << "the partner leaves without a word";
    }
    std::cout << fmt::format("after 20 deserted games ann has {} wins\n", annsWins());
    EXPECT_EQ(annsWins(), 0);
    EXPECT_EQ(select("SELECT count(*) FROM scores"), "0");
    for (int game = 0; game < 4; ++game)
        finishGame(bob, ann);
    EXPECT_EQ(annsWins(), 3) << "the fourth game in the hour changes nothing";
}

TEST_F(Outside, ChatCarriesOnlyTheGamesPhrasesAndARetryOnce) {
    start();
    Device ann = guest(), bob = guest();
    startGame(SampleGame(), {&ann, &bob});
    const auto say = [&](const std::string& text) {
        return raw("127.0.0.2", "action/message",
                   {{"message", text},
                    {"tonetindex", bob.me.netindex},
                    {"fromnetindex", ann.me.netindex},
                    {"game_id", ann.table.game_id}},
                   cookieOf(ann));
    };
    EXPECT_EQ(say("buy cheap coins at example.com"), "1002");
    EXPECT_EQ(say("<b>not a phrase</b>"), "1002");
    EXPECT_EQ(say("Спасибо"), "");
    EXPECT_EQ(say("Спасибо"), "") << "the first answer was lost";
    EXPECT_THAT(bob.poll().netdata.messagelist, ElementsAre(Field(&NetTable::TableMessage::text, "Спасибо")));
}

} // namespace
} // namespace lt::server
