/*
 * Plays online games between real game processes and a real server on this machine, and checks
 * what the players see and whether their games agree. A typical test starts the server, starts the
 * games with its host in their settings, brings them through the lobby to one table with
 * sitDown(), plays with playToTheEnd() and compares outcome() of each. The games are driven in
 * turn by pollUntil(), which gives each a second of waiting per round. Where a test needs a spoilt
 * answer, a game is pointed at a LoopbackServer, which changes, drops or invents replies. The
 * helpers that wait for a turn or for the result look for English texts, so tests in another
 * language do that part themselves.
 */
#include "base/clock.h"
#include "base/files.h"
#include "base/json.h"
#include "device/network/curl_http.h"
#include "model/online/replies.h"
#include "scenarios/local_server.h"
#include "scenarios/loopback_server.h"
#include "scenarios/steps.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lt {
namespace {

using Devices = std::vector<DriverProcess*>;

/// The real server, and games in processes of their own.
class Online : public testing::Test {
protected:
    // The server must have been emplaced before this is called, because its host is read here.
    DriverOptions device(int seed, const std::filesystem::path& data = {}) const {
        // Doubled braces are fmt's escape for single ones, so the settings come out as a JSON
        // object with the one key "host".
        return {.data = data, .seed = seed, .settings = fmt::format(R"({{"host":"{}"}})", server->host)};
    }
    /// A game that looks for its server at that address.
    static DriverOptions deviceAt(const std::string& host, int seed = 1) {
        return {.seed = seed, .settings = fmt::format(R"({{"host":"{}"}})", host)};
    }

    static void enterLobby(DriverProcess& driver) {
        driver.tap("Button_online");
        driver.waitFor("Create a game");
    }

    /// Takes each new game past its first run and into the lobby.
    static void enterLobby(const Devices& devices) {
        // For newly started games only: one that has its first run behind it goes straight to the
        // other overload.
        for (DriverProcess* driver : devices) {
            steps::passFirstRun(*driver);
            enterLobby(*driver);
        }
    }

    /// Lets every game poll in turn until the condition holds.
    static void pollUntil(const Devices& devices, const std::function<bool()>& condition) {
        // The condition is tested before any waiting, so one that already holds costs no time. The
        // two minutes are real time, whatever the games' own clocks say, and running out throws,
        // which fails the test with the first game's screen in the message.
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2); !condition();) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the games came to a halt; the first shows\n" +
                                         devices[0]->screen().describe());
            for (DriverProcess* driver : devices)
                driver->wait(1);
        }
    }

    /// The first makes a 3 × 3 table, and the others join it.
    static void sitDown(const Devices& devices) {
        devices[0]->tap("MakeGame");
        steps::choose(*devices[0], "SelectFieldSize", "3x3");
        steps::choose(*devices[0], "SelectCounPlayers", std::to_string(devices.size()));
        steps::choose(*devices[0], "SelectTimer", "--:--");
        devices[0]->tap("ButtonStartGame");
        // The others join one after another, because the row's text counts those already seated.
        // With three games the second looks for "3X3 1/3" and the third for "3X3 2/3", which
        // appears only once the second has sat down.
        for (size_t seat = 1; seat < devices.size(); ++seat) {
            const std::string row = fmt::format("3X3 {}/{}", seat, devices.size());
            devices[seat]->waitFor(row);
            devices[seat]->tap(row);
        }
        pollUntil(devices, [&] {
            return std::ranges::all_of(devices,
                                       [](auto* driver) { return driver->screen().find("button_tips") != nullptr; });
        });
    }

    // Null when no game shows the text, as between turns or after the end.
    static DriverProcess* whoseTurn(const Devices& devices) {
        const auto found = std::ranges::find_if(devices, [](auto* driver) { return driver->sees("Your turn"); });
        return found == devices.end() ? nullptr : *found;
    }

    static void playToTheEnd(const Devices& devices) {
        const auto allOver = [&] {
            return std::ranges::all_of(
                devices, [](auto* driver) { return steps::isOver(*driver) || driver->sees("Game score"); });
        };
        // The comma polls first and then tests for the end. If the loop goes on, not all games are
        // over, so the poll can only have stopped because whoseTurn() found a game, and the
        // dereference below relies on that.
        while (pollUntil(devices, [&] { return whoseTurn(devices) || allOver(); }), !allOver())
            steps::playTurn(*whoseTurn(devices));
        // A game may count as over before its result table shows, so each is given time to reach
        // it.
        for (DriverProcess* driver : devices)
            driver->waitFor("Game score");
    }

    // The words in the order played, then the scores in the order of the seats, as one text. Two
    // games that agree on every move and score give equal texts, and a failed comparison prints
    // where they part.
    static std::string outcome(DriverProcess& driver) {
        const Game game = driver.game();
        std::string text = toJson(game.composedWordlist);
        for (const Player& player : game.players.playerslist)
            text += toJson(player.playerGameScore);
        return text;
    }

    // Starts on the board. The exit button of an online game leads to the lobby, as the last wait
    // shows, so sitDown() can follow at once.
    static void backToLobby(DriverProcess& driver) {
        driver.tap("buttonmenu");
        driver.tap("Button_exittomainmenu");
        driver.tap("Yes");
        driver.waitFor("Create a game");
    }

    /// Confirms on the mailed link's page with the password chosen in the game, as its form does.
    void confirmMailedLink(const std::string& password) const {
        // Takes whichever file the folder lists first, so the outbox must hold this one mail and
        // nothing else. Removing it below leaves the folder empty for the next player's
        // registration.
        const auto file = std::filesystem::directory_iterator(server->data.path() / "outbox")->path();
        const std::string mail = readFile(file).value();
        std::filesystem::remove(file);
        // The link runs from the host to the end of its line, and the token from "token=" to the
        // next "&" or the end. From "HOST/page?token=abc&x=1" the form gets the token "abc", and
        // the address it is sent to is "HOST/page".
        const size_t start = mail.find(server->host);
        const std::string link = mail.substr(start, mail.find_first_of("\r\n", start) - start);
        const size_t token = link.find("token=") + std::string_view("token=").size();
        CurlHttp http;
        const auto confirmation = http.send(
            {.url = link.substr(0, link.find('?')),
             .form = FormFields{{"token", link.substr(token, link.find('&', token) - token)}, {"password", password}},
             .timeoutSeconds = 60});
        // The reply is read only after the request has been finished.
        http.finishRequests();
        // The client reports the redirect as an error, so this "error" is the sign that the form
        // was accepted.
        EXPECT_EQ(confirmation->reply()->error, "HTTP status 303") << "the redirect that follows the form";
    }

    // Starts in the lobby and ends there, logged in. "Only friends" is what tells a registered
    // player's lobby from a guest's, and the restart test looks for it again.
    void registerAndLogIn(DriverProcess& driver, const std::string& address) const {
        driver.tap("button_menuaccount");
        driver.tap("InputLogin");
        driver.type(address);
        driver.tap("InputPassword");
        driver.type("correct horse");
        // The field must not show the password that was just typed.
        EXPECT_FALSE(driver.sees("horse"));
        driver.tap("Button_registration");
        driver.tap("toggle_Agreement");
        driver.tap("Button_registration");
        // A server without a mail server beside the game says where it kept the mail.
        driver.waitFor("kept as a file in the folder\n" + (server->data.path() / "outbox").string());
        driver.tap("OK");
        confirmMailedLink("correct horse");
        driver.wait(15);
        driver.tap("Button_backtologin");
        driver.tap("Button_login");
        driver.waitFor("Only friends");
    }

    /// In a game of two, the other player's badge is the right one.
    static void openOpponent(DriverProcess& driver) {
        // A fixed point, so it depends on the window size the games start with and on the badge's
        // place in it.
        driver.command("press 630 80");
        driver.command("release");
        driver.wait(0.5);
    }

    // Each test emplaces its own, with a seat time-out in seconds where that matters; two tests go
    // without. It belongs to the fixture, so it outlives the games that a test body declares.
    std::optional<LocalServer> server;
};

TEST_F(Online, TwoGuestsPlayTwoGamesAndAgreeOnTheResults) {
    server.emplace();
    DriverProcess ann(device(1));
    DriverProcess bob(device(2));
    enterLobby({&ann, &bob});
    // The second round swaps the two, so each makes a table once and joins once, and both start a
    // second game in a process that has already finished one.
    for (const Devices& devices : {Devices{&ann, &bob}, Devices{&bob, &ann}}) {
        sitDown(devices);
        // Only the starting word is on the board before the first move.
        EXPECT_EQ(ann.game().composedWordlist.size(), 1u);
        playToTheEnd(devices);
        EXPECT_EQ(outcome(ann), outcome(bob));
        // An empty text is an empty cell, so none may be left at the end.
        EXPECT_EQ(std::ranges::count(boardLetters(ann.game()), ""), 0);
        backToLobby(ann);
        backToLobby(bob);
    }
}

/// The top list of a board, as the server gives it to anybody.
BestScore topList(const std::string& host, const std::string& scorename) {
    CurlHttp http;
    const auto asked = http.send(
        {.url = host + "/multiv5/score/gettopscores.php",
         .form = FormFields{{"secret_code", "lettertrail-client"}, {"scorename", scorename}, {"netindex", "none"}},
         .timeoutSeconds = 60});
    http.finishRequests();
    // A body that is not a top list makes value() throw, and the test fails there.
    return fromJson<BestScore>(asked->reply()->body).value();
}

TEST_F(Online, ARegisteredPlayerIsRememberedMakesAFriendAndEntersTheTopList) {
    server.emplace();
    // Declared before the game that uses it, so the folder is still there when the game is
    // restarted and until it has ended.
    const TempFolder annData;
    // The server takes the date of a record from a game whose clock is near its own.
    const auto today = [](DriverOptions options) {
        options.now = localNow().text();
        return options;
    };
    std::optional<DriverProcess> ann(today(device(1, annData.path())));
    DriverProcess bob(today(device(2)));
    for (const auto& [driver, address] : {std::pair(&*ann, "ann@example.org"), std::pair(&bob, "bob@example.org")}) {
        steps::passFirstRun(*driver);
        enterLobby(*driver);
        registerAndLogIn(*driver, address);
    }
    // The password must not reach the log either.
    EXPECT_THAT(ann->log(), testing::Not(testing::HasSubstr("horse")));
    // emplace() ends the first process before it starts the next on the same folder. What ann is
    // remembered by can therefore come only from that folder, and there is no first run to pass.
    ann.emplace(today(device(1, annData.path())));
    ann->wait(1);
    enterLobby(*ann);
    EXPECT_TRUE(ann->sees("Only friends"));

    // The order fixes the seats for the checks below: ann makes the table and has seat 0, bob
    // joins and has seat 1.
    sitDown({&*ann, &bob});
    // Each list of taps begins with the opponent's panel newly opened from the board.
    for (const std::vector<std::string>& taps :
         {std::vector<std::string>{"Chat", "Hello!", "Button_back"}, {"Like"}, {"Add to friends", "Yes"}}) {
        openOpponent(*ann);
        for (const std::string& what : taps)
            ann->tap(what);
    }
    bob.wait(2);
    openOpponent(bob);
    EXPECT_TRUE(bob.screen().find("Add to friends")) << "ann's request put bob on ann's own list";
    bob.tap("Chat");
    // The colon follows a speaker's name, which tells a line of the chat from the button with the
    // same phrase.
    EXPECT_TRUE(bob.sees(": Hello!") && bob.sees(": Like") && bob.sees(": Add to friends"));
    bob.key("back");

    playToTheEnd({&*ann, &bob});
    ann->wait(2);
    bob.wait(2);
    // The server settles the table itself, and finds what each game has computed for its own player; only the date is
    // the server's own.
    const BestScore top = topList(server->host, "lettertrail_33_1_0");
    for (const auto& [driver, seat] : {std::pair(&*ann, 0), std::pair(&bob, 1)}) {
        // A copy, so the fields set below do not touch the game's state.
        Player own = driver->game().players.playerslist.at(seat);
        const auto listed = std::ranges::find(top.players, own.netindex, &Player::netindex);
        ASSERT_NE(listed, top.players.end()) << toJson(top);
        // These three fields are filled in by hand, so the comparison says nothing about what the
        // game holds in them. It does cover the rest of the statistics.
        own.playerStatistics.field = 3;
        own.playerStatistics.lang = 1;
        own.playerStatistics.date = listed->playerStatistics.date;
        EXPECT_EQ(toJson(listed->playerStatistics), toJson(own.playerStatistics));
    }
    // Read while bob is still at the table, for the check on the best results' page.
    const int score = bob.game().players.playerslist[1].playerGameScore.score;
    backToLobby(bob);
    bob.key("back");
    bob.wait(1);
    bob.tap("Button_onlinescore");
    steps::choose(bob, "SelectFieldSize", "3x3");
    // The line break ends the number: without it a score of 12 would also be found in "Exp: 123".
    bob.waitFor(fmt::format("Exp: {}\n", score));
    // The one "Like" that ann gave during the game.
    EXPECT_EQ(bob.screen().find("Likercount")->text, "1");
}

/// Seats three players with long names at each table of four seats that the lobby lists.
std::optional<LoopbackServer::Reply> crowdTablesOfFour(const std::string& host,
                                                       const LoopbackServer::Request& request) {
    auto reply = LoopbackServer::forward(host, request);
    auto lobby = reply && request.path.starts_with("/multiv5/lobby/list.php") ? fromJson<NetGamesListLobby>(reply->body)
                                                                              : std::nullopt;
    // Other requests, failed ones and lists that cannot be read pass through as they came.
    if (!lobby)
        return reply;
    // Only tables of four are changed, so a table of two can still be joined through this proxy.
    for (NetTable::NetData& table : lobby->datalist)
        if (table.config.playerscount == 4) {
            // A copy, because clear() destroys the entry it is taken from. The three players then
            // differ in nothing but their names.
            const DataLogin maker = table.playerslist.at(0);
            table.playerslist.clear();
            for (const char* name : {"Александра Котовская", "Константин Михайлов", "Bartholomew Tertius"}) {
                table.playerslist.push_back(maker);
                table.playerslist.back().playername = name;
            }
        }
    reply->body = toJson(*lobby);
    return reply;
}

TEST_F(Online, APressShowsTheWholeNamesThatARowCutsShortAndJoinsWhereTheyFit) {
    server.emplace();
    // Only cy's requests go through this proxy; ann and bob talk to the server itself.
    const LoopbackServer crowding([&](const auto& request) { return crowdTablesOfFour(server->host, request); });
    DriverProcess ann(device(1));
    DriverProcess bob(device(2));
    DriverProcess cy(deviceAt(crowding.host(), 3));
    enterLobby({&ann, &bob, &cy});
    // Neither chooses a field size, so both rows read 5X5. Ann's table, with one real player,
    // shows as 3/4 to cy, and bob's as 1/2.
    for (const auto& [driver, seats] : {std::pair(&ann, "4"), std::pair(&bob, "2")}) {
        driver->tap("MakeGame");
        steps::choose(*driver, "SelectCounPlayers", seats);
        driver->tap("ButtonStartGame");
    }
    cy.waitFor("5X5 3/4");
    cy.waitFor("5X5 1/2");
    const auto namesAt = [&cy](const std::string& shown) {
        for (const ScreenItem& item : cy.screen().items)
            if (item.name == "playersnames" && item.text.find(shown) != std::string::npos)
                return item.rect;
        throw std::runtime_error("no row shows " + shown + "\n" + cy.screen().describe());
    };
    // The row as first drawn is the measure for the rest: wider after a press, and back to exactly
    // this rectangle when the names are let down.
    const std::vector<int> cut = namesAt("Константин");

    cy.tap("Константин");
    cy.wait(2);
    const std::vector<int> whole = namesAt("Константин");
    EXPECT_GT(whole[2], cut[2]);
    EXPECT_GE(whole[0], 0);
    // 720 is the window's width, so the whole names must fit between its edges.
    EXPECT_LE(whole[0] + whole[2], 720);
    EXPECT_TRUE(cy.sees("Create a game")) << "the names were shown, and the table not joined";
    cy.tap("Константин");
    EXPECT_EQ(namesAt("Константин"), cut);

    const int x = cut[0] + cut[2] / 2;
    const int y = cut[1] + cut[3] / 2;
    cy.command(fmt::format("press {} {}", x, y));
    // The pointer leaves the row before the release, so this must count neither as a press on the
    // row nor as joining.
    cy.command(fmt::format("move {} {}", x, y + 400));
    cy.command("release");
    cy.wait(0.5);
    EXPECT_EQ(namesAt("Константин"), cut) << "a press that ends off the row lets the names down";

    cy.tap("Константин");
    // This finds bob's row, since the names in ann's were replaced. Its names are not cut short,
    // so a single press joins, and it also lets down the names shown in the other row.
    const std::vector<int> fits = namesAt("TestDevice");
    cy.command(fmt::format("press {} {}", fits[0] + fits[2] / 2, fits[1] + fits[3] / 2));
    cy.command("release");
    EXPECT_EQ(namesAt("Константин"), cut);
    // Ann is left out: she stays at her own table, which never fills.
    pollUntil({&bob, &cy}, [&] { return cy.screen().find("button_tips") != nullptr; });
}

TEST_F(Online, WhenOneOfThreeVanishesOnTheirTurnTheOthersFinish) {
    server.emplace(15);
    DriverProcess ann(device(1));
    DriverProcess bob(device(2));
    DriverProcess cy(device(3));
    Devices devices{&ann, &bob, &cy};
    enterLobby(devices);
    sitDown(devices);
    // Somebody must be on turn before the kill, so that the others have to wait for the seat to be
    // given up.
    pollUntil(devices, [&] { return whoseTurn(devices); });
    DriverProcess* vanishing = whoseTurn(devices);
    // Asked before the kill, as a dead process cannot answer. The seat still finds the right
    // player later, because the list keeps those who are out.
    const int seat = vanishing->game().playerturnindex;
    vanishing->kill();
    // The helpers below wait on and read every game in the list, so the dead one must go.
    std::erase(devices, vanishing);

    playToTheEnd(devices);
    EXPECT_EQ(outcome(*devices[0]), outcome(*devices[1]));
    // More than the starting word and one further entry, so the game did go on after the loss.
    EXPECT_GT(devices[0]->game().composedWordlist.size(), 2u);
    EXPECT_EQ(devices[0]->game().players.playerslist.at(seat).playerGameScore.playerstatus, PlayerStatus::outgame);
}

// One look of the same story. The texts must be those the game shows in that locale, and the name
// also begins the names of the pictures.
struct EndLook {
    std::string name;
    std::string locale;
    bool dark;
    std::string createGame, yourTurn, connectionLost, abandoned, win, gameScore;
};

class OnlineEnd : public Online, public testing::WithParamInterface<EndLook> {
protected:
    /// The dark purple theme with edges, sixth in the settings' list.
    static void chooseDarkTheme(DriverProcess& driver) {
        // Starts and ends in the main menu. The theme is picked by its place on the screen, so a
        // change to the list's order or layout calls for another point.
        driver.tap("Button_config");
        driver.tap("SelectThemeColor");
        driver.command("press 360 904");
        driver.command("release");
        driver.wait(0.5);
        driver.tap("Button_back");
    }

    /// Into the folder that LETTERTRAIL_SHOTS names, when it does.
    static void photograph(DriverProcess& driver, const std::string& name) {
        // Without the variable no picture is taken. With it, the files are named like
        // "English-departure.png".
        if (const char* folder = std::getenv("LETTERTRAIL_SHOTS"))
            driver.shot(std::filesystem::path(folder) / (name + ".png"));
    }
};

// The other player's game is killed: the seat's time-out ends the game, with one toast at a time and the table last.
TEST_P(OnlineEnd, AfterTheOpponentLeftReadsTheDepartureThenTheResultThenTheTable) {
    const EndLook& look = GetParam();
    server.emplace(6);
    DriverOptions options = device(1);
    options.locale = look.locale;
    // The server's seat time-out is real time.
    options.realTime = true;
    DriverProcess ann(options);
    // Ann has been started with seed 1 by now; bob shares the rest of the options.
    options.seed = 2;
    DriverProcess bob(options);
    for (DriverProcess* driver : {&ann, &bob}) {
        steps::passFirstRun(*driver);
        // Only ann's screen is photographed, so only she needs the theme.
        if (look.dark && driver == &ann)
            chooseDarkTheme(ann);
        // Written out here because enterLobby() waits for the English text.
        driver->tap("Button_online");
        driver->waitFor(look.createGame);
    }
    sitDown({&ann, &bob});
    // A word of her own makes her the winner once he is out with no points.
    pollUntil({&ann, &bob}, [&] { return ann.sees(look.yourTurn) || bob.sees(look.yourTurn); });
    if (bob.sees(look.yourTurn)) {
        steps::playTurn(bob);
        pollUntil({&ann, &bob}, [&] { return ann.sees(look.yourTurn); });
    }
    // After ann's word the turn is bob's, so the game cannot go on without him once he is killed.
    steps::playTurn(ann);
    bob.kill();

    // "NAME\nWin", where the table's "Win: 0" also follows a line break.
    const auto winToast = [&] {
        return std::ranges::any_of(ann.screen().items,
                                   [&](const ScreenItem& item) { return item.text.ends_with("\n" + look.win); });
    };
    // Which of the two the departure says depends on whether a poll of hers came in the second between his
    // interruption and the seat's time-out; either is the departure.
    const auto departure = [&] { return ann.sees(look.connectionLost) || ann.sees(look.abandoned); };
    // At most 120 steps of 0.25 s, 30 s in all, for a seat time-out of 6 s. The steps are short so
    // that a passing message is not missed.
    for (int step = 0; !departure(); ++step) {
        ASSERT_LT(step, 120) << ann.screen().describe();
        ann.wait(0.25);
    }
    EXPECT_FALSE(winToast()) << "the departure first, alone";
    photograph(ann, look.name + "-departure");
    // Once the departure has shown, the result has 40 steps, or 10 s, to follow.
    for (int step = 0; !winToast(); ++step) {
        ASSERT_LT(step, 40) << ann.screen().describe();
        ann.wait(0.25);
    }
    EXPECT_FALSE(departure()) << "then the result, alone";
    photograph(ann, look.name + "-result");
    ann.waitFor(look.gameScore);
    ann.wait(1);
    EXPECT_FALSE(winToast()) << "and the table stands clear";
    photograph(ann, look.name + "-table");
}

INSTANTIATE_TEST_SUITE_P(Online, OnlineEnd,
                         testing::Values(EndLook{"English", "en", false, "Create a game", "Your turn",
                                                 "connection lost", "game abandoned", "Win", "Game score"},
                                         EndLook{"Russian", "ru", false, "Создать игру", "Ваш ход", "связь потеряна",
                                                 "игра покинута", "Победа", "Счёт игры"},
                                         EndLook{"EnglishDark", "en", true, "Create a game", "Your turn",
                                                 "connection lost", "game abandoned", "Win", "Game score"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Online, WithTheServerGoneAGameEndsInAMessageAndTheMainMenu) {
    // The game keeps trying for as long as the server keeps a seat, which the table's polls tell it.
    server.emplace(20);
    DriverProcess ann(device(1));
    DriverProcess bob(device(2));
    enterLobby({&ann, &bob});
    sitDown({&ann, &bob});
    // Stopped only after both sit at the table, so the loss meets a game in progress.
    server->stop();

    // A server that is gone costs the seat after its time-out, and the game gives up with it.
    ann.waitFor("The connection to the game server was lost.\nThe game is over.", 25);
    ann.tap("OK");
    // With the server still gone, a new login must also end in a message and not in endless
    // waiting.
    ann.tap("Button_online");
    ann.waitFor("Something went wrong", 40);
    ann.tap("OK");
    // A game against nobody online must still start after both failures.
    steps::startGame(ann);
    EXPECT_TRUE(steps::awaitTurn(ann));
}

TEST_F(Online, AServerBackWithinSixSecondsCostsNoMoveAndEndsNoGame) {
    server.emplace();
    DriverProcess ann(device(1));
    DriverProcess bob(device(2));
    const Devices devices{&ann, &bob};
    enterLobby(devices);
    sitDown(devices);
    pollUntil(devices, [&] { return whoseTurn(devices); });
    DriverProcess& mover = *whoseTurn(devices);
    // The number of entries so far is also the index that the coming move will have.
    const size_t played = mover.game().composedWordlist.size();

    // The server is gone before the move is made, so its first attempt must fail.
    server->stop();
    steps::playTurn(mover);
    // Three rounds over two games: three seconds for each, six in all.
    for (int second = 0; second < 3; ++second)
        for (DriverProcess* driver : devices)
            driver->wait(1);
    server->restart();

    pollUntil(devices, [&] {
        return std::ranges::all_of(devices,
                                   [&](auto* driver) { return driver->game().composedWordlist.size() > played; });
    });
    // Shows that the move really was sent again; without this the test could pass with no attempt
    // having failed.
    EXPECT_THAT(mover.log(), testing::HasSubstr("repeat while seated try= 2"));
    // Kept to compare at the end: the move must stand in both games at the same place, unchanged.
    const ComposedWord move = mover.game().composedWordlist.at(played);
    playToTheEnd(devices);
    EXPECT_EQ(outcome(ann), outcome(bob));
    EXPECT_EQ(toJson(ann.game().composedWordlist.at(played)), toJson(move));
    // A status is a line of its own; a table's random id may hold the same digits.
    for (DriverProcess* driver : devices)
        EXPECT_THAT(split(driver->log(), "\n"), testing::Not(testing::Contains("9001")));
}

TEST_F(Online, ASignInPageOrAnEmptyReplyAtLoginEndsInAMessage) {
    for (const std::string page : {"<html><body>Sign in to use this network</body></html>", ""}) {
        // Whatever is asked, the answer is this page: once a foreign page, once nothing at all.
        const LoopbackServer portal([&](const auto&) { return LoopbackServer::Reply{.body = page}; });
        DriverProcess ann(deviceAt(portal.host()));
        steps::passFirstRun(ann);
        ann.tap("Button_online");
        ann.waitFor("The network answered in place of the game server", 40);
        ann.tap("OK");
        // After the message the player is back in the main menu.
        EXPECT_TRUE(ann.screen().find("Button_online")) << page;
    }
}

TEST_F(Online, TheOnlineBestResultsSayWhenThereIsNoServer) {
    // The temporary server ends with this statement, so the host kept here is one where nobody
    // listens any more.
    const std::string nobody = LoopbackServer([](const auto&) { return std::nullopt; }).host();
    DriverProcess ann(deviceAt(nobody));
    steps::passFirstRun(ann);
    ann.tap("Button_onlinescore");
    // Leaving at once must work while the request is still under way.
    ann.tap("Button_back");
    EXPECT_TRUE(ann.screen().find("Button_onlinescore"));

    ann.tap("Button_onlinescore");
    ann.waitFor("No connection to the game server", 40);
    // The waiting sign must be gone once the message shows.
    EXPECT_FALSE(ann.screen().find("PanelWaiter"));
    ann.tap("Button_back");
    EXPECT_TRUE(ann.screen().find("Button_onlinescore"));
}

TEST_F(Online, AChatLineWhoseReplyIsLostIsShownOnce) {
    server.emplace();
    // Atomic, since the proxy's handler may run on another thread than the test.
    std::atomic<int> chatReplies = 0;
    const LoopbackServer lossy([&](const LoopbackServer::Request& request) {
        // Forwarded first and dropped afterwards, so the server has the line although ann's game
        // never hears of it. Only the first chat reply is lost: the count is 0 then, and 1 for the
        // repeat, which gets its answer.
        auto reply = LoopbackServer::forward(server->host, request);
        const bool isChat = request.path.starts_with("/multiv5/action/message.php");
        return isChat && chatReplies++ == 0 ? std::nullopt : reply;
    });
    DriverProcess ann(deviceAt(lossy.host(), 1));
    DriverProcess bob(device(2));
    enterLobby({&ann, &bob});
    sitDown({&ann, &bob});

    openOpponent(ann);
    ann.tap("Chat");
    ann.tap("Hello!");
    // Time for ann's game to send the line again, and then for bob's to fetch it.
    ann.wait(3);
    bob.wait(2);
    openOpponent(bob);
    bob.tap("Chat");
    for (DriverProcess* driver : {&ann, &bob}) {
        const std::string log = driver->screen().find("prefTextMessage")->text;
        // Splitting at the phrase gives one piece more than it occurs, so two pieces mean it is
        // shown once.
        EXPECT_EQ(split(log, "Hello!").size(), 2u) << log;
    }
    // The lost attempt and one repeat, and no more.
    EXPECT_EQ(chatReplies, 2);
}

} // namespace
} // namespace lt
