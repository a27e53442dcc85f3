#include "scenarios/steps.h"

#include <gmock/gmock.h>

namespace lt {
namespace {

using namespace steps;
using testing::Contains;
using testing::Not;

const PlayerGameScore& standing(const Game& game, int seat) {
    return game.players.playerslist.at(seat).playerGameScore;
}

std::string resultToast(const Game& game) {
    for (const Player& player : game.players.playerslist)
        if (player.playerGameScore.playerGameResult == PlayerGameResult::win)
            return player.pname + "\nWin";
    return "Game is complete";
}

bool overlaps(const ScreenItem& a, const ScreenItem& b) {
    return a.rect[0] < b.rect[0] + b.rect[2] && b.rect[0] < a.rect[0] + a.rect[2] &&
           a.rect[1] < b.rect[1] + b.rect[3] && b.rect[1] < a.rect[1] + a.rect[3];
}

/// From the last move to the result table a toast or a bubble at a time, the result's own first, and over none of
/// what tells of the result: the badges with the crown, the history, the timer and the turn. Nothing over the table.
void expectTheEndToReadInOrder(DriverProcess& driver, const std::string& result) {
    const auto tellsOfTheResult = [](const ScreenItem& item) {
        return item.name == "button_tapicon" || item.name == "TimerText" || item.name == "info" ||
               item.name == "Sign" || item.name == "Label";
    };
    // The word label's text has the name of a message's.
    const std::string lastWord = driver.game().composedWordlist.back().word;
    const auto isMessage = [&](const ScreenItem& item) { return item.name == "text" && item.text != lastWord; };
    std::vector<std::string> said;
    for (double waited = 0; !driver.sees("Game score"); waited += 0.25) {
        ASSERT_LT(waited, 5) << "the result table never came";
        const Screen end = driver.screen();
        int messages = 0;
        for (const ScreenItem& message : end.items) {
            if (!isMessage(message))
                continue;
            ++messages;
            if (said.empty() || said.back() != message.text)
                said.push_back(message.text);
            for (const ScreenItem& shown : end.items)
                EXPECT_FALSE(tellsOfTheResult(shown) && overlaps(message, shown))
                    << message.text << " over " << shown.text;
        }
        EXPECT_LE(messages, 1) << end.describe();
        driver.wait(0.25);
    }
    EXPECT_THAT(said, testing::ElementsAre(result));
    driver.wait(0.5);
    for (const ScreenItem& item : driver.screen().items)
        EXPECT_FALSE(isMessage(item)) << item.text << " over the result table";
}

/// The bubble that says it leaves the word label, its counter and the compass in sight.
void expectBesideWhatIsTraced(const Screen& screen, const std::string& said) {
    const auto bubble = std::ranges::find_if(screen.items, [&](const ScreenItem& item) {
        return item.name == "text" && item.text.find(said) != std::string::npos;
    });
    ASSERT_NE(bubble, screen.items.end()) << screen.describe();
    const auto traced = [](const ScreenItem& item) {
        return item.name == "Marker" || item.name == "lettercounter" || item.name == "directionIndicator";
    };
    for (const ScreenItem& item : screen.items)
        EXPECT_FALSE(traced(item) && overlaps(*bubble, item)) << said << " over " << item.name;
}

TEST(WholeGame, AgainstTheRobotFromTheFirstMoveToTheResult) {
    DriverProcess driver;
    passFirstRun(driver);
    startGame(driver, {.side = 4});
    playToTheEnd(driver);

    const Game game = driver.game();
    EXPECT_THAT(boardLetters(game), Not(Contains("")));
    for (const int seat : {0, 1}) {
        EXPECT_EQ(standing(game, seat).score, pointsOf(game.composedWordlist, seat));
        EXPECT_EQ(standing(game, seat).playerGameResult == PlayerGameResult::win,
                  standing(game, seat).score > standing(game, 1 - seat).score);
        EXPECT_EQ(game.players.playerslist[seat].playerStatistics.exp, standing(game, seat).score);
    }
    expectTheEndToReadInOrder(driver, resultToast(game));
    EXPECT_TRUE(driver.sees(standing(game, 0).bestword));
}

TEST(WholeGame, ThreeFriendsWithATimeOutAndAPlayerOut) {
    DriverProcess driver;
    passFirstRun(driver);
    startGame(driver, {.type = GameType::friends, .side = 4, .players = 3, .timer = "00:15"});
    const int idler = driver.game().playerturnindex;
    const std::string name = driver.game().players.playerslist.at(idler).pname;

    driver.wait(20);
    EXPECT_TRUE(driver.sees("Player turn\n" + name));
    EXPECT_TRUE(driver.sees("00:15")) << "the clock stands behind the cover";
    driver.tap("Button_ready");
    driver.waitFor("Time is up", 17);
    driver.waitFor("Player turn", 4);
    EXPECT_EQ(standing(driver.game(), idler).skipturn, 1);

    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(awaitTurn(driver));
        playTurn(driver);
    }
    ASSERT_TRUE(awaitTurn(driver));
    skipTurn(driver);
    EXPECT_TRUE(driver.sees(name + " game abandoned"));

    playToTheEnd(driver);
    const Game game = driver.game();
    EXPECT_EQ(standing(game, idler).playerstatus, PlayerStatus::endgame);
    EXPECT_EQ(std::ranges::count(game.composedWordlist, idler, &ComposedWord::PlayerIndex), 2);
    EXPECT_THAT(boardLetters(game), Not(Contains("")));
    expectTheEndToReadInOrder(driver, resultToast(game));
}

TEST(WholeGame, ARefusedWordIsAddedAndThenCancelled) {
    const ComposedWord invented{.word = "TAPZ", .composed = {10, 11, 12, 7}, .insertLetter = {"Z", 3}};
    DriverProcess driver;
    passFirstRun(driver);
    startGame(driver, {.type = GameType::friends, .firstword = "TAPER"});
    const Game opening = driver.game();

    ASSERT_TRUE(awaitTurn(driver));
    playWord(driver, invented);
    driver.tap("input");
    driver.type("ab   cd");
    EXPECT_FALSE(driver.screen().find("Add")->enabled) << "four letters where five are asked";
    driver.type(" a tap with a buzz");
    driver.tap("Add");
    EXPECT_EQ(driver.game().composedWordlist.back().word, "TAPZ");

    ASSERT_TRUE(awaitTurn(driver));
    driver.tap("button_menu");
    driver.tap("button_cancelturn");
    driver.tap("Yes");
    EXPECT_EQ(driver.game().composedWordlist, opening.composedWordlist);
    EXPECT_EQ(driver.game().playerturnindex, opening.playerturnindex);

    ASSERT_TRUE(awaitTurn(driver));
    playWord(driver, invented);
    EXPECT_TRUE(driver.sees("This word is not in the dictionary"));
}

TEST(WholeGame, TheClockRunsWhileAWordIsDescribedAndItsEndWaitsForTheAnswer) {
    const ComposedWord invented{.word = "TAPZ", .composed = {10, 11, 12, 7}, .insertLetter = {"Z", 3}};
    DriverProcess driver;
    passFirstRun(driver);
    startGame(driver, {.type = GameType::friends, .timer = "00:30", .firstword = "TAPER"});
    ASSERT_TRUE(awaitTurn(driver));
    driver.wait(5);
    playWord(driver, invented);

    driver.waitFor("Time is up", 31);
    driver.wait(10);
    EXPECT_TRUE(driver.sees("This word is not in the dictionary")) << "a word traced in time waits for its answer";
    EXPECT_TRUE(driver.sees("Time left: 00:00"));
    driver.tap("input");
    driver.type("a tap with a buzz");
    driver.tap("Add");
    EXPECT_EQ(driver.game().composedWordlist.back().word, "TAPZ");

    ASSERT_TRUE(awaitTurn(driver));
    playWord(driver, {.word = "REQ", .composed = {14, 13, 8}, .insertLetter = {"Q", 2}});
    driver.tap("Cancel");
    driver.waitFor("Time is up", 31);
}

TEST(WholeGame, AHintIsPaidFromTheBonusCoins) {
    DriverProcess driver;
    passFirstRun(driver);
    startGame(driver);
    ASSERT_TRUE(awaitTurn(driver));
    ASSERT_EQ(driver.game().players.playerslist[0].bonuscoins, 1);
    const ComposedWord longest = findMove(driver.game(), 100).value();

    driver.tap("button_tips");
    EXPECT_TRUE(driver.sees("Want to use a free coin"));
    driver.tap("Use: 1");
    EXPECT_EQ(driver.game().composedWordlist.back().word, longest.word);
    EXPECT_EQ(driver.game().composedWordlist.back().PlayerIndex, 0);
    EXPECT_EQ(driver.game().players.playerslist[0].bonuscoins, 0);

    ASSERT_TRUE(awaitTurn(driver));
    driver.tap("button_tips");
    EXPECT_TRUE(driver.sees("Not enough coins"));
}

TEST(WholeGame, TheTutorialInRussian) {
    DriverProcess driver({.locale = "ru"});
    driver.wait(1);
    for (const char* answer : {"Нет", "Нет", "Да", "Далее (1 из 12)", "Далее (2 из 12)", "Далее (3 из 12)"})
        driver.tap(answer);
    EXPECT_TRUE(driver.sees("СЛОН"));
    EXPECT_FALSE(driver.screen().find("button_tips")->enabled);

    driver.trace({7});
    driver.tap("Н");
    EXPECT_TRUE(driver.sees("вставлена"));
    expectBesideWhatIsTraced(driver.screen(), "вставлена");
    driver.trace({10, 11, 12, 7});
    driver.wait(3);
    EXPECT_TRUE(driver.sees("Ученик 4")) << "the badge counts the word";
    EXPECT_EQ(driver.game().composedWordlist.back().word, "СЛОН") << "the teacher never moves";

    expectBesideWhatIsTraced(driver.screen(), "Ученик превзошёл учителя");
    driver.tap("Далее (5 из 12)");
    EXPECT_TRUE(driver.sees("Ученик превзошёл учителя")) << "the praise stands above the pages";
    for (int page = 6; page < 12; ++page)
        driver.tap("Далее (" + std::to_string(page) + " из 12)");
    EXPECT_FALSE(driver.sees("Далее"));
    driver.tap("Завершить");
    EXPECT_TRUE(driver.screen().find("Button_single"));
}

TEST(WholeGame, LeavingWhileTheRobotThinksDeliversNoLateMove) {
    DriverProcess driver;
    passFirstRun(driver);
    startGame(driver);
    ASSERT_TRUE(awaitTurn(driver));
    playTurn(driver);
    const Game left = driver.game();
    leaveGame(driver);
    driver.wait(5);
    EXPECT_TRUE(driver.game().composedWordlist.empty());

    driver.tap("Button_single");
    driver.tap("slot0");
    driver.tap("Continue");
    EXPECT_EQ(driver.game().composedWordlist, left.composedWordlist);
    ASSERT_TRUE(awaitTurn(driver));
    EXPECT_EQ(driver.game().composedWordlist.size(), left.composedWordlist.size() + 1);
}

} // namespace
} // namespace lt
