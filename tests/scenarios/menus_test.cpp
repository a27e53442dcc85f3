/*
 * Drives the menus, the first start and the settings through whole runs of the game, and checks
 * what is on the screen, in the log and in the game's state. The `Restarts` tests start several
 * processes in turn on one data folder, so what a later run shows must have been stored by an
 * earlier one. Inner blocks end one run before the next begins or the files are touched.
 */
#include "base/preferences.h"
#include "scenarios/steps.h"

#include <fstream>
#include <gmock/gmock.h>

namespace lt {
namespace {

using namespace steps;
using testing::HasSubstr;
using testing::Not;

/// Several runs of the game on one data folder.
struct Restarts : testing::Test {
    DriverOptions at(const std::string& time) const { return {.data = folder.path(), .now = "2026/03/14 " + time}; }

    /// Leaves a game of one move in that slot, and answers it.
    static Game playAndLeave(DriverProcess& game, int slot) {
        startGame(game, {.type = GameType::friends, .slot = slot});
        awaitTurn(game);
        playTurn(game);
        awaitTurn(game);
        // Read before leaving, because `game()` is empty once no game is open.
        Game left = game.game();
        leaveGame(game);
        return left;
    }

    static Game continueSlot(DriverProcess& game, int slot) {
        game.wait(1);
        game.tap("Button_friend");
        game.tap("slot" + std::to_string(slot));
        game.tap("Continue");
        return game.game();
    }

    // Cuts a stored text to its first half, so the key is still there but its content breaks off.
    // The assertion stops a mistyped key from passing as damage. It opens the store directly, so
    // call it between runs.
    void damage(const std::string& key) const {
        Preferences stored(folder.path() / "preferences.db");
        const std::string text = stored.getString(key);
        ASSERT_FALSE(text.empty()) << key;
        stored.setString(key, text.substr(0, text.size() / 2));
    }

    // Must stay above `noon`, whose initializer reads the folder's path through `at`.
    const TempFolder folder;
    const DriverOptions noon = at("12:00:00");
};

TEST(FirstStart, OnARussianDeviceItAsksThreeQuestionsAndCanBeginTheTutorial) {
    DriverProcess game({.locale = "ru"});
    for (const char* question : {"Хотите включить музыку", "простую тему", "пройти обучение"}) {
        game.waitFor(question);
        game.tap("Да");
    }
    EXPECT_THAT(game.log(), HasSubstr("sound Sounds/music"));
    EXPECT_EQ(game.game().gameSettings.gametype, GameType::tutorial);
    EXPECT_EQ(game.game().gameSettings.lang, 0);
}

TEST(FirstStart, WhatTheSettingsFilesHeldInVainIsToldBeforeTheQuestions) {
    const std::pair<std::string, std::vector<std::string>> cases[]{
        {"en", {"The settings file cannot be read", "settings.json, line 3, column 1"}},
        {"ru", {"Файл настроек не читается", "settings.json, строка 3, позиция 1"}},
    };
    for (const auto& [locale, told] : cases) {
        DriverProcess game({.locale = locale, .settings = "{\n\"host\": \"http://127.0.0.1:9\",\n}"});
        for (const std::string& text : told)
            game.waitFor(text);
        // The questions have to wait until the message has been closed.
        EXPECT_FALSE(game.sees(locale == "en" ? "Want to turn on music" : "Хотите включить музыку"));
        // The two captions look alike, but the Russian one is written in Cyrillic letters.
        game.tap(locale == "en" ? "OK" : "ОК");
        game.waitFor(locale == "en" ? "Want to turn on music" : "Хотите включить музыку");
        EXPECT_THAT(game.log(), HasSubstr("settings.json:3:1 cannot be read"));
        // The log speaks the game's language.
        EXPECT_THAT(game.log(), HasSubstr(locale == "en" ? "dictionary loaded" : "словарь загружен"));
        EXPECT_THAT(game.log(), Not(HasSubstr(locale == "en" ? "словарь загружен" : "dictionary loaded")));
    }
    DriverProcess game({.settings = R"({"hots": "http://127.0.0.1:9", "host": "127.0.0.1:9"})"});
    game.waitFor("the key \"hots\", which the game does not know");
    EXPECT_TRUE(game.sees("The value of \"host\" in the settings file is not one that the game can use"));
    EXPECT_TRUE(game.sees("settings.json, line 1, column 32"));
}

TEST_F(Restarts, ADamagedStoreIsToldBeforeTheGameStartsAfresh) {
    {
        DriverProcess game(noon);
        passFirstRun(game);
    }
    // SQLite could still read intact pages from its write-ahead log, so that goes before the main
    // file is overwritten.
    std::filesystem::remove(folder.path() / "preferences.db-wal");
    std::ofstream(folder.path() / "preferences.db") << std::string(5000, 'x');
    DriverProcess game(noon);
    game.waitFor("The file of saved games, settings and coins was damaged");
    EXPECT_TRUE(game.sees((folder.path() / "preferences.db.damaged").string()));
    game.tap("OK");
    game.waitFor("Want to turn on music");
}

TEST_F(Restarts, OnAnEnglishDeviceTheQuestionsReturnUntilTheLastHasBeenShown) {
    // Stops the first start after one answer and then after two, out of three questions. The
    // second round finds the first question again, since one answer was not enough. After two
    // answers the last question has been shown, so the run below goes straight to the menu.
    for (const int answers : {1, 2}) {
        DriverProcess game(noon);
        game.waitFor("Want to turn on music");
        for (int i = 0; i < answers; ++i)
            game.tap("No");
        game.kill();
    }
    // The device's language counts only once.
    DriverProcess game({.data = folder.path(), .locale = "ru"});
    // The device is Russian now, but the menu must keep the English of the first start.
    game.wait(1);
    EXPECT_TRUE(game.sees("With robot"));
    startGame(game, {.type = GameType::friends});
    EXPECT_EQ(game.game().players.playerslist.at(0).pname, "Player1");
    EXPECT_THAT(game.log(), Not(HasSubstr("sound Sounds/")));
}

TEST_F(Restarts, QuietHoursMuteTheStartUntilTheUserDecides) {
    {
        DriverProcess game(at("21:59:00"));
        passFirstRun(game);
        game.tap("Button_config");
        // This turns the music on, as the run at 21:59:30 shows by playing it without a question.
        game.tap("togglemusic");
    }
    {
        DriverProcess game(at("21:59:30"));
        game.wait(1);
        EXPECT_FALSE(game.sees("Quiet time"));
        EXPECT_THAT(game.log(), HasSubstr("sound Sounds/music"));
    }
    {
        DriverProcess game(at("23:00:00"));
        // The box lists what the user had switched on and off, and the music stays silent until
        // "Yes".
        game.waitFor("(On)Music\n(Off)Sounds");
        EXPECT_THAT(game.log(), Not(HasSubstr("sound Sounds/music")));
        game.tap("Yes");
        EXPECT_THAT(game.log(), HasSubstr("sound Sounds/music"));
    }
    {
        DriverProcess game(at("07:59:00"));
        game.waitFor("Quiet time");
        game.wait(1);
        // A touch in the corner, away from "Yes", leaves the question without consent. The run at
        // noon must still be silent, so that outcome is stored and does not end with the quiet
        // hours.
        game.command("press 10 10");
        game.command("release");
    }
    DriverProcess game(noon);
    game.wait(1);
    EXPECT_THAT(game.log(), Not(HasSubstr("sound Sounds/music")));
}

TEST_F(Restarts, AGameThatWasLeftContinuesFromItsSlot) {
    Game left;
    {
        DriverProcess game(noon);
        passFirstRun(game);
        left = playAndLeave(game, 6);
        // Killed and not quit, so the game must have been stored when it was left, not at a clean
        // exit.
        game.kill();
    }
    DriverProcess game(noon);
    const Game continued = continueSlot(game, 6);
    EXPECT_EQ(continued.composedWordlist, left.composedWordlist);
    EXPECT_EQ(continued.playerturnindex, left.playerturnindex);
    // Equal data is not enough: the continued game must also accept a move.
    awaitTurn(game);
    playTurn(game);
}

TEST_F(Restarts, AFinishedGameFreesItsSlotAndEntersTheScoreTable) {
    int score = 0;
    {
        DriverProcess game(noon);
        passFirstRun(game);
        // On a board of side 3 the first word leaves six empty cells, so the game is soon over.
        startGame(game, {.side = 3, .firstword = "CAT"});
        playToTheEnd(game);
        game.waitFor("Game score");
        // The robot has a score too; the table is checked for the local player's.
        for (const Player& player : game.game().players.playerslist)
            if (player.playertype == PlayerType::local)
                score = player.playerGameScore.score;
    }
    DriverProcess game(noon);
    game.wait(1);
    game.tap("Button_localscoresingle");
    game.tap("RobotInScore");
    EXPECT_TRUE(game.sees("3x3"));
    // The line break ends the number, so a score of 1 cannot match "Exp: 12".
    EXPECT_TRUE(game.sees("Exp: " + std::to_string(score) + "\n")) << game.screen().describe();
    game.tap("Button_back");
    game.tap("Button_single");
    // A slot still in use would offer to continue the finished game.
    EXPECT_FALSE(game.sees("CONTINUE"));
}

TEST_F(Restarts, ADamagedSlotAndConfigurationCostNothingElse) {
    Game intact;
    {
        DriverProcess game(noon);
        passFirstRun(game);
        playAndLeave(game, 0);
        intact = playAndLeave(game, 1);
    }
    // Two entries are spoiled, a saved game and the configuration. Slot 1 must then continue as it
    // was left, and slot 0 must take a new game.
    damage("savestates_0_friends_1");
    damage("configsystem");

    DriverProcess game(noon);
    EXPECT_EQ(continueSlot(game, 1).composedWordlist, intact.composedWordlist);
    leaveGame(game);
    // A game holds one word before the first move, so two after a single move show that it began
    // afresh.
    EXPECT_EQ(playAndLeave(game, 0).composedWordlist.size(), 2u);
}

TEST(Settings, AToastStandsOverTheTitleAndHidesNoControl) {
    // Without a browser the link is offered for copying, and "Copy" brings up the toast.
    DriverProcess driver({.browser = false});
    passFirstRun(driver);
    driver.tap("Button_config");
    driver.tap("togglemusic");
    driver.wait(0.4);
    driver.tap("Button_othergames");
    driver.tap("Copy");
    // Looks at two moments 0.4 s apart, since the toast may move or fade between them.
    for (int moment = 0; moment < 2; ++moment, driver.wait(0.4)) {
        const Screen screen = driver.screen();
        const ScreenItem* toast = screen.find("text");
        ASSERT_TRUE(toast) << screen.describe();
        for (const ScreenItem& item : screen.items) {
            const bool control =
                item.name.starts_with("Button_") || item.name.starts_with("toggle") || item.name.starts_with("Toggle");
            // A `rect` is x, y, width and height, and only the vertical spans are compared. A
            // toast at y 100 with height 40 is apart from a control at 140, but not from one at
            // 130, even if they stand side by side.
            const bool apart =
                toast->rect[1] + toast->rect[3] <= item.rect[1] || item.rect[1] + item.rect[3] <= toast->rect[1];
            EXPECT_TRUE(!control || apart) << toast->text << " over " << item.name;
        }
    }
}

} // namespace
} // namespace lt
