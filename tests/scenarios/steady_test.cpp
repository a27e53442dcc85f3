// Short runs by default. For long ones see tools/soak.
#include "base/json.h"
#include "base/preferences.h"
#include "model/storage/save_controller.h"
#include "scenarios/local_server.h"
#include "scenarios/monkey.h"
#include "scenarios/steps.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <thread>

namespace lt {
namespace {

namespace fs = std::filesystem;

// Every 400 actions the test asks whether the main menu can still be reached, so the default 1200
// brings checks after 400, 800 and 1200. A count that is not a multiple of 400 ends with some
// actions that no menu check follows.
TEST(Steady, RandomActionsNeverCrashOrTrapThePlayer) {
    constexpr int actionsBetweenChecks = 400;
    const LocalServer server;
    Chance chance;
    const std::string demo = R"({"mode":"Demo"})";
    // Even seeds get the three demo entries and odd seeds an empty object. Together with the
    // locale below, four seeds in a row cover every pairing: remainder 0 is English with ads, 1
    // English without, 2 Russian with, 3 Russian without. Doubled braces are how fmt writes a
    // literal brace.
    const std::string ads =
        chance.seed % 2 ? "{}" : fmt::format(R"({{"banner":{0},"interstitial":{0},"appopen":{0}}})", demo);
    DriverProcess driver({.locale = chance.seed % 4 < 2 ? "en" : "ru",
                          .seed = chance.seed,
                          .settings = fmt::format(R"({{"host":"{}","ads":{}}})", server.host, ads)});
    Monkey monkey(driver, chance);
    const int actions = fromEnvironment("LETTERTRAIL_ACTIONS", 1200);
    for (int done = 1; done <= actions; ++done) {
        monkey.act();
        if (done % actionsBetweenChecks == 0) {
            ASSERT_TRUE(monkey.findsTheMainMenu()) << "after " << done << " actions:\n" << driver.screen().describe();
        }
    }
}

/// A data folder with coins, a score table, a user dictionary, and a game of friends that lacks one move.
class SavedGame : public testing::Test {
protected:
    // The wallet is written before the game process starts on the folder. The first round is
    // played out and left for the main menu, where startGame has to begin; the second stops at its
    // opening turn and stays in slot 0, which continueGame reopens.
    SavedGame() {
        Preferences(original.path() / "preferences.db").setString("newshop", R"({"coin":5})");
        DriverProcess driver({.data = original.path()});
        steps::passFirstRun(driver);
        for (const bool finish : {true, false}) {
            steps::startGame(driver, {.type = GameType::friends, .side = 2, .timer = "--:--", .firstword = "OX"});
            steps::awaitTurn(driver);
            if (finish) {
                addWord(driver, {2, 0}, "Q");
                steps::playToTheEnd(driver);
                driver.tap("button_menu");
                driver.tap("Button_exittomainmenu");
                driver.tap("Yes");
            }
        }
    }

    // Stops short of the tap on "Add", so that PowerCut can send that last tap itself and time the
    // kill against it.
    static void describeWord(DriverProcess& driver, const std::vector<int>& cells, const std::string& letter) {
        driver.trace(cells);
        driver.tap(letter);
        driver.tap("input");
        driver.type("made up");
    }

    static void addWord(DriverProcess& driver, const std::vector<int>& cells, const std::string& letter) {
        describeWord(driver, cells, letter);
        driver.tap("Add");
    }

    static void continueGame(DriverProcess& driver) {
        driver.wait(0.5);
        for (const char* what : {"Button_friend", "slot0", "Continue"})
            driver.tap(what);
        steps::awaitTurn(driver);
    }

    // Without the recursive option fs::copy takes only the files directly inside the folder, which
    // is where preferences.db and userwords1.xml lie.
    void copyTo(const TempFolder& folder) const { fs::copy(original.path(), folder.path()); }

    // Opens the database anew for each read, so the value comes from the folder and not from a
    // running game's memory.
    static std::string stored(const TempFolder& folder, const std::string& key) {
        return Preferences(folder.path() / "preferences.db").getString(key);
    }

    static constexpr const char* slotKey = "savestates_0_friends_1";
    static constexpr const char* scoresKey = "localscore_friends_22_1_0";
    // Tests play in copies of this folder, so each cut or damaged round starts from the same data.
    TempFolder original;
    Chance chance;
};

/// The three kinds of move between them write the dictionary, the wallet, the slot and the score table.
class PowerCut : public SavedGame {
protected:
    enum class Move { newWord, paidHint, lastWord };

    /// Gives the command that makes the move.
    static std::string prepare(DriverProcess& driver, Move move) {
        continueGame(driver);
        if (move == Move::newWord) {
            // The letter differs from the "Q" of the constructor, so this word is not yet in the
            // user dictionary and adding it changes the file.
            describeWord(driver, {2, 0}, "J");
            return "tap Add";
        }
        if (move == Move::paidHint) {
            driver.tap("button_tips");
            return "tap Use";
        }
        // A 2 by 2 board opened with "OX" has 4 - 2 = 2 empty cells. This turn fills one, which
        // leaves the word found below to fill the last and end the game.
        steps::playTurn(driver);
        steps::awaitTurn(driver);
        const ComposedWord word = steps::findMove(driver.game()).value();
        driver.trace(word.composed);
        return "tap " + word.insertLetter.letter;
    }

    // The dictionary is a file of its own, so a cut may fall between the two writes. Comparing it
    // separately allows a new dictionary beside old records, but not a half-changed set of
    // records.
    struct Saved {
        std::vector<std::string> records; ///< the played words, the wallet and the scores, which change as one
        size_t dictionary = 0;
    };

    static Saved savedIn(const TempFolder& folder) {
        const auto slot = fromJson<SaveController::Slot>(stored(folder, slotKey));
        // The slot holds its records as JSON strings, hence the second parse, and the last one is
        // the newest. When no slot can be read, the words count as an empty string.
        const auto game = slot ? fromJson<Game>(slot->recordslist.back()) : std::nullopt;
        return {{game ? toJson(game->composedWordlist) : "", stored(folder, "newshop"), stored(folder, scoresKey)},
                std::hash<std::string>()(withoutDate(readFile(folder.path() / "userwords1.xml").value()))};
    }

    static std::string withoutDate(const std::string& dictionary) {
        // Drops all that stands before the first word entry. With no entry, find gives npos and
        // substr throws; the word added in SavedGame prevents that.
        return dictionary.substr(dictionary.find("<word"));
    }
};

TEST_F(PowerCut, LeavesEverythingAsItWasBeforeOrAfterTheMove) {
    using Clock = std::chrono::steady_clock;
    // Divides the cuts among three kinds of move and rounds up: 6 gives 2 of each, 7 gives 3.
    const int cutsOfEachKind = (fromEnvironment("LETTERTRAIL_CUTS", 6) + 2) / 3;
    for (const Move move : {Move::newWord, Move::paidHint, Move::lastWord}) {
        const TempFolder undisturbed;
        copyTo(undisturbed);
        DriverProcess rehearsal({.data = undisturbed.path()});
        const std::string command = prepare(rehearsal, move);
        // Must be read after prepare, which for the last word plays a whole turn, and before the
        // command. The rehearsal supplies both permitted states and the length of the move.
        const Saved before = savedIn(undisturbed);
        const auto start = Clock::now();
        rehearsal.command(command);
        const auto duration = Clock::now() - start;
        const Saved after = savedIn(undisturbed);
        // If the move changed nothing, both permitted states would be equal and the cuts would
        // prove nothing.
        ASSERT_NE(before.records, after.records);

        int cutBefore = 0;
        for (int cut = 0; cut < cutsOfEachKind; ++cut) {
            const TempFolder folder;
            copyTo(folder);
            DriverProcess driver({.data = folder.path()});
            driver.send(prepare(driver, move));
            // Picks a moment within the rehearsed duration: a draw of 250 in a move of 200 ms
            // kills after 50 ms. Multiplying first keeps the integer division from losing
            // precision.
            std::this_thread::sleep_for(duration * chance.below(1000) / 1000);
            driver.kill();

            using testing::AnyOf;
            const Saved found = savedIn(folder);
            EXPECT_THAT(found.records, AnyOf(before.records, after.records));
            EXPECT_THAT(found.dictionary, AnyOf(before.dictionary, after.dictionary));
            cutBefore += found.records == before.records;
        }
        fmt::print("{} of {} cuts came before the slot was written\n", cutBefore, cutsOfEachKind);
    }
}

using Kill = SavedGame;

/// The disk's sync of a move comes after the move shows, and the kill comes at once, in between.
TEST_F(Kill, RightAfterAMoveShowsKeepsTheMove) {
    const TempFolder folder;
    copyTo(folder);
    DriverProcess driver({.data = folder.path()});
    continueGame(driver);
    steps::playTurn(driver);
    // Taken before the kill, while the process can still answer. playTurn has already thrown if
    // the move is missing from this list.
    const std::vector<ComposedWord> shown = driver.game().composedWordlist;
    driver.kill();

    const auto slot = fromJson<SaveController::Slot>(stored(folder, slotKey));
    ASSERT_TRUE(slot);
    EXPECT_EQ(fromJson<Game>(slot->recordslist.back()).value().composedWordlist, shown);
}

using DamagedFiles = SavedGame;

TEST_F(DamagedFiles, NeverCrashOrTrapThePlayer) {
    for (int round = fromEnvironment("LETTERTRAIL_DAMAGES", 4); round > 0; --round) {
        const TempFolder folder;
        copyTo(folder);
        // These values are damaged inside a database that still opens. This has to precede the
        // damage to whole files below, since the database may not open after it.
        for (const char* key : {slotKey, scoresKey, "configsystem", "newshop", "gamesettings_friends_1", "qrate"})
            Preferences(folder.path() / "preferences.db").setString(key, chance.damaged(stored(original, key)));
        // Each file is hit one time in three, so in 4 of 9 rounds both are spared and only the
        // values above are bad.
        for (const char* file : {"userwords1.xml", "preferences.db"})
            if (chance.below(3) == 0)
                writeFileAtomically(folder.path() / file, chance.damaged(readFile(folder.path() / file).value()));

        DriverProcess driver({.data = folder.path()});
        Monkey monkey(driver, chance);
        for (const auto& taps : std::vector<std::vector<std::string>>{
                 {"Button_config"},
                 {"Button_localscorefriends"},
                 {"Button_friend", "slot1", "ButtonStartGame"},
                 {"Button_friend", "slot0", "Continue", "Button_ready", "button_tips", "Use"}}) {
            ASSERT_TRUE(monkey.findsTheMainMenu()) << driver.screen().describe();
            // Damage can take away a button, such as "Continue" for an unreadable slot, so the
            // result of each attempt is ignored.
            for (const std::string& what : taps)
                driver.attempt("tap " + what);
        }
        for (int action = 0; action < 20; ++action)
            monkey.act();
    }
}

} // namespace
} // namespace lt
