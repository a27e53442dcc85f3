#include "base/json.h"
#include "base/unicode.h"
#include "scenarios/fault_proxy.h"
#include "scenarios/local_server.h"
#include "scenarios/steps.h"

#include <chrono>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <thread>

// Two games in real time, each behind a proxy that does to its requests what a broken network would, and one real
// server. The seat time-out is scaled down from 20 s to 12 s, and each fault with it.
namespace lt {
namespace {

using std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int seatTimeout = 12;

enum class Cost {
    nothing, ///< the game goes on to its end with every move
    theGame, ///< both players are told that it is over, and leave the board
};

struct Case {
    std::string name;
    Fault fault;
    std::string path; ///< of the requests that meet the fault; every request when empty
    /// From the mover's move on; 0 for everything from the lobby on.
    double seconds;
    bool onBoth; ///< or only on the mover's network
    Cost cost;
    bool chat = false; ///< meanwhile the other player says "Hello!" to the mover twice
    std::string locale = "en";
    Fault polls = Fault::none; ///< meanwhile, what the table polls of the same networks meet
};

std::ostream& operator<<(std::ostream& out, const Case& fault) {
    return out << fault.name;
}

struct Texts {
    std::string createGame, yourTurn, gameScore, noConnection, connectionLost, theyLost, moveOnItsWay;
};

Texts textsIn(const std::string& locale) {
    if (locale == "ru")
        return {"Создать игру",   "Ваш ход",     "Счёт игры", "Нет связи", "Связь с игровым сервером потеряна.",
                "связь потеряна", "Слово в пути"};
    return {"Create a game",
            "Your turn",
            "Game score",
            "No connection",
            "The connection to the game server was lost.",
            "connection lost",
            "Sending your word"};
}

/// What a game logs when it tells the player that the server did not take a move, or that it did not reach it.
const auto moveNotTaken = testing::AnyOf(testing::HasSubstr("does not hold the move"),
                                         testing::HasSubstr("refused the move"), testing::HasSubstr("did not reach"));

/// Until the condition holds; the games go on by themselves meanwhile.
bool within(double seconds, const std::function<bool()>& condition) {
    for (const auto end = steady_clock::now() + Seconds(seconds); !condition();) {
        if (steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return true;
}

class TwoGamesBehindProxies : public testing::Test {
protected:
    explicit TwoGamesBehindProxies(const std::string& locale = "en", int seatSeconds = seatTimeout)
        : locale(locale), texts(textsIn(locale)), server(seatSeconds) {}

    DriverOptions device(const FaultProxy& network, int seed) const {
        return {.locale = locale,
                .seed = seed,
                .settings = fmt::format(R"({{"host":"{}"}})", network.host()),
                .realTime = true};
    }

    /// With that move timer, as the list shows it.
    void sitDown(const std::string& timer = "--:--") {
        for (DriverProcess* driver : {&*ann, &*bob}) {
            steps::passFirstRun(*driver);
            driver->tap("Button_online");
            driver->waitFor(texts.createGame, 30);
        }
        ann->tap("MakeGame");
        steps::choose(*ann, "SelectFieldSize", "3x3");
        steps::choose(*ann, "SelectTimer", timer);
        ann->tap("ButtonStartGame");
        bob->waitFor("3X3 1/2", 30);
        bob->tap("3X3 1/2");
        ASSERT_TRUE(within(60, [&] { return ann->screen().find("button_tips") && bob->screen().find("button_tips"); }));
    }

    /// Both games at a table.
    void sitDownBoth(const std::string& timer = "--:--") {
        ann.emplace(device(annNet, 1));
        bob.emplace(device(bobNet, 2));
        sitDown(timer);
    }

    struct Sides {
        DriverProcess* mover;
        DriverProcess& other;
        FaultProxy& moversNet;
    };

    /// Once the first turn has opened.
    Sides firstTurn() {
        DriverProcess* mover = nullptr;
        if (!within(30, [&] { return (mover = whoseTurn()); }))
            throw std::runtime_error("no turn opened\n" + logs());
        return {mover, mover == &*ann ? *bob : *ann, mover == &*ann ? annNet : bobNet};
    }

    DriverProcess* whoseTurn() {
        for (DriverProcess* driver : {&*ann, &*bob})
            if (driver->sees(texts.yourTurn))
                return driver;
        return nullptr;
    }

    /// The result table shows, or the board's buttons say that the game is over.
    bool isOver(DriverProcess& driver) const { return steps::isOver(driver) || driver.sees(texts.gameScore); }
    bool bothOver() { return isOver(*ann) && isOver(*bob); }

    /// `beforeMove` hears of each move before it is made.
    void playToTheEnd(const std::function<void(const DriverProcess&)>& beforeMove = {}) {
        for (int moves = 0; moves < 20; ++moves) {
            DriverProcess* mover = nullptr;
            ASSERT_TRUE(within(90, [&] { return (mover = whoseTurn()) || bothOver(); }))
                << "the game came to a halt\n"
                << ann->screen().describe() << bob->screen().describe() << logs();
            if (!mover)
                return;
            if (beforeMove)
                beforeMove(*mover);
            steps::playTurn(*mover);
        }
    }

    /// What each game logged, but its sounds.
    std::string logs() const {
        std::string all;
        for (const DriverProcess* driver : {&*ann, &*bob}) {
            all += "\nThe log of a game:\n";
            for (const std::string& line : split(driver->log(), "\n"))
                if (!line.starts_with("muted ") && !line.starts_with("sound "))
                    all += line + "\n";
        }
        return all;
    }

    static std::string outcome(DriverProcess& driver) {
        const Game game = driver.game();
        std::string text = toJson(game.composedWordlist);
        for (const Player& player : game.players.playerslist)
            text += toJson(player.playerGameScore) + player.pname;
        return text;
    }

    /// In a game of two, the other player's badge is the right one.
    static void openChat(DriverProcess& driver) {
        driver.command("press 630 80");
        driver.command("release");
        driver.wait(0.5);
        driver.tap("Chat");
    }

    static void sayHelloTwice(DriverProcess& driver) {
        openChat(driver);
        driver.tap("Hello!");
        // The phrases come back 2 s after the line is stored.
        ASSERT_TRUE(within(30, [&] { return driver.attempt("tap Hello!").empty(); }));
        driver.key("back");
    }

    /// In the chat panel, which must be open.
    static std::string chatLog(DriverProcess& driver) {
        const Screen screen = driver.screen();
        const ScreenItem* log = screen.find("prefTextMessage");
        return log ? log->text : "";
    }
    static int hellosHeard(DriverProcess& driver) {
        return static_cast<int>(split(chatLog(driver), "Hello!").size()) - 1;
    }

    void setFault(FaultProxy& network, const Case& fault) {
        for (FaultProxy* each : {&network, fault.onBoth ? &(&network == &annNet ? bobNet : annNet) : &network}) {
            each->set(fault.fault, fault.path);
            if (fault.polls != Fault::none)
                each->also(fault.polls, "/table/table");
        }
    }

    /// Neither game was told of a move that did not count, nor gave the game up.
    void expectNoMoveLost() {
        for (DriverProcess* driver : {&*ann, &*bob}) {
            const std::vector<std::string> lines = split(driver->log(), "\n");
            EXPECT_THAT(lines, testing::Not(testing::Contains("9001")));
            EXPECT_THAT(lines, testing::Not(testing::Contains(moveNotTaken)));
        }
    }

    const std::string locale;
    const Texts texts;
    LocalServer server;
    FaultProxy annNet{server.host};
    FaultProxy bobNet{server.host};
    std::optional<DriverProcess> ann;
    std::optional<DriverProcess> bob;
};

class NetworkFaults : public TwoGamesBehindProxies, public testing::WithParamInterface<Case> {
protected:
    NetworkFaults() : TwoGamesBehindProxies(GetParam().locale) {}
};

TEST_P(NetworkFaults, CostOnlyWhatTheSeatTimeOutSays) {
    const Case& fault = GetParam();
    if (fault.seconds == 0)
        setFault(annNet, fault);
    sitDownBoth();
    auto [mover, other, moversNet] = firstTurn();

    const auto began = steady_clock::now();
    if (fault.seconds > 0)
        setFault(moversNet, fault);
    const size_t played = mover->game().composedWordlist.size();
    steps::playTurn(*mover);
    const ComposedWord move = mover->game().composedWordlist.at(played);
    if (fault.chat)
        sayHelloTwice(other);
    const double left = fault.seconds - Seconds(steady_clock::now() - began).count();
    if (fault.seconds >= 7 && (fault.path.empty() || fault.path == "/table/table")) {
        EXPECT_TRUE(within(left, [&] { return mover->sees(texts.noConnection); })) << "while the game tries";
    } else if (fault.seconds >= 7 && fault.path == "/table/turn") {
        EXPECT_TRUE(within(left, [&] { return mover->sees(texts.moveOnItsWay); })) << "while the move is on its way";
    }

    if (fault.cost == Cost::theGame) {
        // Within twice the seat time-out from the start of the silence, both know that the game is over.
        std::optional<double> moverTold, otherTold;
        within(2 * seatTimeout, [&] {
            const double now = Seconds(steady_clock::now() - began).count();
            if (!moverTold && mover->sees(texts.connectionLost) && !mover->screen().find("button_tips"))
                moverTold = now;
            if (!otherTold && isOver(other) && other.sees(texts.theyLost))
                otherTold = now;
            return moverTold && otherTold;
        });
        ASSERT_TRUE(moverTold) << mover->screen().describe();
        ASSERT_TRUE(otherTold) << other.screen().describe();
        std::cout << fmt::format("{}: the player on the silent network was told after {:.1f} s, the other after {:.1f} "
                                 "s; the seat time-out is {} s\n",
                                 fault.name, *moverTold, *otherTold, seatTimeout);
        EXPECT_TRUE(mover->sees(texts.connectionLost + "\n")) << "and that the game is over";
        return;
    }

    if (fault.seconds > 0) {
        std::this_thread::sleep_until(began + Seconds(fault.seconds));
        Case over = fault;
        over.fault = over.polls = Fault::none;
        setFault(moversNet, over);
    }
    if (fault.chat) {
        openChat(*mover);
        EXPECT_TRUE(within(seatTimeout, [&] { return hellosHeard(*mover) == 2; })) << "said twice, heard twice\n"
                                                                                   << mover->screen().describe();
        mover->wait(3);
        EXPECT_EQ(hellosHeard(*mover), 2) << "and no more\n" << mover->screen().describe();
        mover->key("back");
    }
    playToTheEnd();
    ASSERT_TRUE(within(30, [&] { return bothOver(); }));
    EXPECT_EQ(outcome(*ann), outcome(*bob));
    EXPECT_EQ(toJson(ann->game().composedWordlist.at(played)), toJson(move)) << "the move made during the fault";
    expectNoMoveLost();
}

/// With the seat time-out of the game's own server, so that the mover's polls may be silent for longer than a move's
/// attempt.
class ALongerSeat : public TwoGamesBehindProxies {
protected:
    ALongerSeat() : TwoGamesBehindProxies("en", 20) {}
};

// The move reaches the server and its answers are lost; the other player moves at once, while the mover's polls are
// silent, so that the mover's retry comes after the other's move.
TEST_F(ALongerSeat, AMoveTakenWhoseAnswersAreLostIsNeverShownAsRefused) {
    sitDownBoth();
    auto [mover, other, moversNet] = firstTurn();

    moversNet.set(Fault::lostReply, "/table/turn");
    moversNet.also(Fault::silence, "/table/table");
    const size_t played = mover->game().composedWordlist.size();
    steps::playTurn(*mover);
    const auto began = steady_clock::now();
    ASSERT_TRUE(within(6, [&] { return other.sees(texts.yourTurn); })) << logs();
    steps::playTurn(other);
    // The first attempt is still held, its answer lost; the next, 8 s after it, gets through.
    std::this_thread::sleep_until(began + Seconds(6));
    moversNet.set(Fault::silence, "/table/table");
    std::this_thread::sleep_until(began + Seconds(12));
    moversNet.set(Fault::none);

    EXPECT_TRUE(within(10, [&] { return mover->game().composedWordlist.size() == played + 2; })) << logs();
    EXPECT_GE(moversNet.forwarded("/table/turn"), 2) << "the retry came after the other's move";
    playToTheEnd();
    ASSERT_TRUE(within(30, [&] { return bothOver(); }));
    EXPECT_EQ(outcome(*ann), outcome(*bob));
    expectNoMoveLost();
}

// The move's requests vanish while its polls are answered, until the server's own timer has skipped the turn, 15 s and
// the grace of 10 s after the game's own skip: then the move is given up, and the player told why.
TEST_F(TwoGamesBehindProxies, AMoveThatTheServersTimerSkippedIsGivenUpAndToldSo) {
    sitDownBoth("00:15");
    auto [mover, other, moversNet] = firstTurn();
    moversNet.set(Fault::silence, "/table/turn");
    const size_t played = mover->game().composedWordlist.size();
    steps::playTurn(*mover);
    const auto began = steady_clock::now();
    EXPECT_TRUE(within(40, [&] { return mover->sees("the turn had passed on"); })) << logs();
    const double told = Seconds(steady_clock::now() - began).count();
    const Game game = mover->game();
    ASSERT_EQ(game.composedWordlist.size(), played + 1);
    EXPECT_EQ(game.composedWordlist.back().composetype, ComposeWordType::skip) << "the board shows the server's state";
    EXPECT_TRUE(within(5, [&] { return other.sees(texts.yourTurn); })) << "and the game goes on";
    EXPECT_EQ(toJson(other.game().composedWordlist), toJson(game.composedWordlist));
    std::cout << fmt::format("a move that never got through was given up {:.1f} s after it was made, when the server "
                             "had skipped the turn of 15 s\n",
                             told);
}

// One player's link is silent 4 s and up 4 s, and what is sent into a silence is lost, for a whole game. Each of that
// player's moves is made as a silence begins, where an attempt that waits 8 s ends in the next silence.
TEST_F(TwoGamesBehindProxies, ALinkThatFlapsLetsEveryWordThrough) {
    sitDownBoth();
    const auto began = steady_clock::now();
    annNet.set(Fault::flapping);
    playToTheEnd([&](const DriverProcess& mover) {
        if (&mover == &*ann)
            annNet.set(Fault::flapping);
    });
    ASSERT_TRUE(within(30, [&] { return bothOver(); })) << logs();
    EXPECT_EQ(outcome(*ann), outcome(*bob));
    const Game game = ann->game();
    EXPECT_EQ(std::ranges::count(game.composedWordlist, ComposeWordType::word, &ComposedWord::composetype), 1 + 6)
        << "the starting word, and a word in every other cell";
    expectNoMoveLost();
    std::cout << fmt::format("a whole game through a link that flaps every {} s took {:.0f} s; {} moves of the player "
                             "behind it reached the server\n",
                             FaultProxy::flapSeconds, Seconds(steady_clock::now() - began).count(),
                             annNet.forwarded("/table/turn"));
}

// Only the chat request's answers are lost, for twice the seat time-out.
TEST_F(TwoGamesBehindProxies, AChatLineWhoseAnswersAreLostIsShownDeliveredAndHeardOnce) {
    sitDownBoth();
    annNet.set(Fault::lostReply, "/action/message");
    openChat(*ann);
    ann->tap("How are you");
    const auto began = steady_clock::now();
    std::this_thread::sleep_until(began + Seconds(2 * seatTimeout));
    annNet.set(Fault::none);
    EXPECT_TRUE(within(15, [&] { return chatLog(*ann).find("I: How are you") != std::string::npos; })) << logs();
    EXPECT_EQ(chatLog(*ann), "I: How are you") << "delivered, once";
    openChat(*bob);
    EXPECT_TRUE(within(5, [&] { return chatLog(*bob).find("How are you") != std::string::npos; }));
    EXPECT_EQ(split(chatLog(*bob), "How are you").size(), 2u) << "heard once";
    std::cout << fmt::format("a chat line whose answers were lost for {} s was sent {} times, and shown delivered\n",
                             2 * seatTimeout, annNet.forwarded("/action/message"));
}

TEST_F(TwoGamesBehindProxies, ASeatWhoseAnswerIsLostIsGivenUpSoonAndOnce) {
    ann.emplace(device(annNet, 1));
    bob.emplace(device(bobNet, 2));
    for (DriverProcess* driver : {&*ann, &*bob}) {
        steps::passFirstRun(*driver);
        driver->tap("Button_online");
        driver->waitFor(texts.createGame, 30);
    }
    const auto make = [this] {
        ann->tap("MakeGame");
        steps::choose(*ann, "SelectFieldSize", "3x3");
        ann->tap("ButtonStartGame");
    };
    const auto tables = [this] { return std::ranges::count(bob->screen().items, "playersnames", &ScreenItem::name); };

    annNet.set(Fault::lostReply, "/lobby/make");
    make();
    const auto began = steady_clock::now();
    ASSERT_TRUE(within(seatTimeout, [&] { return ann->sees("Something went wrong"); })) << logs();
    const double told = Seconds(steady_clock::now() - began).count();
    EXPECT_TRUE(within(5, [&] { return tables() == 0; })) << "leaving gave the seat up";
    EXPECT_TRUE(within(seatTimeout, [&] { return tables() == 0 && bob->sees(texts.createGame); }));
    EXPECT_LE(tables(), 1) << "no retry made a second table";

    annNet.set(Fault::none);
    ann->tap("OK");
    ann->tap("Button_online");
    ann->waitFor(texts.createGame, 30);
    make();
    bobNet.set(Fault::lostReply, "/lobby/join");
    bob->waitFor("3X3 1/2", 30);
    bob->tap("3X3 1/2");
    const auto joined = steady_clock::now();
    ASSERT_TRUE(within(seatTimeout, [&] { return bob->sees("Something went wrong"); })) << logs();
    ASSERT_TRUE(within(seatTimeout, [&] { return isOver(*ann); })) << ann->screen().describe() << logs();
    std::cout << fmt::format("a lost make: told after {:.1f} s; a lost join: the maker's game over after {:.1f} s; the "
                             "seat time-out is {} s\n",
                             told, Seconds(steady_clock::now() - joined).count(), seatTimeout);
}

TEST_F(TwoGamesBehindProxies, TheLoginTheBestResultsAndTheWaitingRoomSpeakWithinHalfAMinuteOfSilence) {
    constexpr double halfAMinute = 30;
    ann.emplace(device(annNet, 1));
    steps::passFirstRun(*ann);
    const auto saysWithin = [this](const std::string& text) {
        const auto began = steady_clock::now();
        EXPECT_TRUE(within(halfAMinute, [&] { return ann->sees(text); })) << ann->screen().describe();
        return Seconds(steady_clock::now() - began).count();
    };

    annNet.set(Fault::silence);
    ann->tap("Button_online");
    const double login = saysWithin("Something went wrong");
    ann->tap("OK");
    ann->tap("Button_onlinescore");
    const double scores = saysWithin("No connection to the game server");
    ann->tap("Button_back");

    annNet.set(Fault::none);
    ann->tap("Button_online");
    ann->waitFor(texts.createGame, 30);
    ann->tap("MakeGame");
    ann->tap("ButtonStartGame");
    ann->waitFor("Waiting for other players", 30);
    ann->wait(2);
    annNet.set(Fault::silence);
    const double waiting = saysWithin("Something went wrong");
    std::cout << fmt::format("in silence, the login spoke after {:.1f} s, the best results after {:.1f} s and the "
                             "waiting room after {:.1f} s; the seat time-out is {} s\n",
                             login, scores, waiting, seatTimeout);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NetworkFaults,
    testing::Values(
        Case{"EveryReplyTwoSecondsLate", Fault::late, "", 0, true, Cost::nothing, true},
        Case{"EveryReplyATrickle", Fault::trickle, "", 0, true, Cost::nothing},
        Case{"AnOutageOfSevenSeconds", Fault::refused, "", 7, true, Cost::nothing},
        Case{"ASilenceOfSevenSeconds", Fault::silence, "", 7, true, Cost::nothing, false, "ru"},
        Case{"LostRepliesToThePollsForSevenSeconds", Fault::lostReply, "/table/table", 7, true, Cost::nothing, true},
        Case{"TheMovesReplyLost", Fault::lostReply, "/table/turn", 6, false, Cost::nothing},
        Case{"TheMovesConnectionResetAfterTheServerTookIt", Fault::resetReply, "/table/turn", 6, false, Cost::nothing},
        Case{"TheMovesRequestsVanishWhileItsPollsAreLate", Fault::silence, "/table/turn", 2 * seatTimeout, false,
             Cost::nothing, false, "en", Fault::late},
        Case{"ASignInPageForSevenSeconds", Fault::signInPage, "", 7, true, Cost::nothing},
        Case{"ASilenceThriceTheSeatTimeOut", Fault::silence, "", 3 * seatTimeout, false, Cost::theGame, false, "ru"},
        Case{"ASilenceThriceTheSeatTimeOutInEnglish", Fault::silence, "", 3 * seatTimeout, false, Cost::theGame}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace lt
