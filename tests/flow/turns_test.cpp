/*
 * Checks how a game on one device goes from turn to turn: the clock, hints, skips, cancelled
 * moves, the robot, the end and the statistics stored after it. Most tests act through the
 * fixture's play, skip and runClockTo, which enter moves for whoever has the turn, so they can
 * also stand in for the robot before it has moved. Others call the controllers directly to repeat
 * a step that must have no effect. The waits matter, because the robot, the panels and the result
 * come some time after the move that causes them.
 */
#include "coins/ads/interstitial_ad_controller.h"
#include "flow/flow_fixture.h"
#include "flow/turns/server_controller.h"
#include "flow/turns/tick_controller.h"
#include "menus/menu_controller.h"
#include "menus/menu_main.h"
#include "menus/menu_mini_config.h"
#include "ui/widgets/buttons.h"

namespace lt {
namespace {

using namespace parts;
using testing::ElementsAre;
using testing::IsEmpty;
using Turns = FlowFixture;

bool hintIsUsable() {
    return buttonBar().button_tips->button->interactable();
}

// Reads the table from storage under the current game's score name, not the players in memory, so
// it shows what would outlast the game.
std::vector<Player> storedTable() {
    return CoreScoreController::LoadLocalStatistics(CoreController::CoreBuild().scoreController.scorename()).players;
}

TEST(TimeText, HasTwoDigitsOnEachSide) {
    for (const auto& [seconds, text] :
         {std::pair{0, "00:00"}, {9, "00:09"}, {90, "01:30"}, {600, "10:00"}, {options::noTimer, "--:--"}})
        EXPECT_EQ(TickController::GetTimeFormat(seconds), text);
}

TEST_F(Turns, TheTimerWarnsThenBlocksThenSkips) {
    start({.timer = 15});
    const auto runTo = [this](int seconds) { runClockTo(seconds); };
    EXPECT_EQ(timerText(), "00:15");
    runTo(11);
    EXPECT_NE(topBar().TimerText->color(), ColorController::TIMERLeft);
    runTo(4);
    EXPECT_EQ(topBar().TimerText->color(), ColorController::TIMERLeft);
    tap("button_menu");
    // Opens the question about skipping with 4 seconds left, to see that the clock closes it.
    buttonBar().ActionSkipTurn();
    EXPECT_TRUE(hintIsUsable());

    runTo(2);
    // With 2 seconds left hints are blocked and the question is gone, but the board still takes a
    // move until the clock reaches 0.
    EXPECT_FALSE(hintIsUsable() || sees("Want to skip a turn?"));
    EXPECT_TRUE(board().fieldIsActive);
    runTo(0);
    wait(0.5);
    EXPECT_TRUE(sees("Time is up"));
    EXPECT_FALSE(board().fieldIsActive);
    // The clock counts on below zero while the display stays at 00:00. The turn is skipped only at
    // -3, and the next one starts with the full 15 seconds.
    runTo(-2);
    EXPECT_EQ(timerText(), "00:00");
    EXPECT_THAT(words(), IsEmpty());
    runTo(-3);
    EXPECT_THAT(words(), ElementsAre(""));
    EXPECT_EQ(timerText(), "00:15");
}

TEST_F(Turns, TheClockRunsOnWhileAWordIsDescribedAndItsEndWaitsForTheAnswer) {
    // Traces TAP and the free cell 7 and puts Z there, which makes TAPZ, a word that the
    // dictionary lacks. The question then stays open while the clock runs to the given value.
    const auto describeInvented = [this](int secondsLeft, const std::vector<int>& cells = {10, 11, 12, 7}) {
        trace(cells);
        tap("Z");
        runClockTo(secondsLeft);
        EXPECT_TRUE(sees("This word is not in the dictionary"));
    };
    start({.type = GameType::friends, .timer = 15});
    liftCover();
    describeInvented(8);
    EXPECT_TRUE(sees("Time left: 00:08"));
    tap("Cancel");
    EXPECT_TRUE(board().fieldIsActive) << "back to the board with the time really left";
    EXPECT_EQ(timerText(), "00:08");

    // At -6 the clock is well past the -3 at which a turn is otherwise skipped, yet the open
    // question holds it, and the word still counts once it is described.
    describeInvented(-6);
    EXPECT_THAT(words(), IsEmpty()) << "the turn waits for the answer";
    tap("If you want to add");
    type("a tap with a buzz");
    tap("Add");
    EXPECT_THAT(words(), ElementsAre("TAPZ"));

    liftCover();
    // R, E and a Z in cell 8, asked about until -4. Cancelling leaves no time to return to, so a
    // skip is entered instead of the word.
    describeInvented(-4, {14, 13, 8});
    tap("Cancel");
    wait(1.5);
    EXPECT_THAT(words(), ElementsAre("TAPZ", "")) << "no time was left: the turn ended as usual";
}

TEST_F(Turns, ARobotThatRunsOutOfTimeLeavesTheNextTurnOpen) {
    start({.timer = 15, .firstturn = 1});
    // Uses up the robot's 15 seconds at once. Only its own turn may be skipped; the player's must
    // open with a fresh clock.
    TickController::Instance->countTickValue = 15;
    wait(5);
    EXPECT_THAT(words(), ElementsAre(""));
    EXPECT_TRUE(board().fieldIsActive && hintIsUsable());
}

TEST_F(Turns, WithNoWordToFindAHintIsFreeAndTheRobotSkips) {
    start({});
    // With an empty dictionary neither the hint nor the robot can find a word.
    CoreController::CoreBuild().wordController.OnlyWordDict = std::make_shared<WordList>();
    player(0).bonuscoins = 1;
    tap("button_tips");
    tap("Use: 1");
    EXPECT_TRUE(sees("I can't find the word"));
    // The hint costs 1 and the player has just 1, so an unchanged balance shows that a failed
    // search is not charged.
    EXPECT_EQ(player(0).bonuscoins, 1);
    EXPECT_TRUE(board().fieldIsActive && hintIsUsable());

    play(tape);
    wait(2);
    EXPECT_THAT(words(), ElementsAre("TAPE", ""));
    EXPECT_EQ(player(1).playerGameScore.skipturn, 1);
}

TEST_F(Turns, AWordBetweenTwoSkipsKeepsThePlayerIn) {
    start({.type = GameType::friends});
    // Seat 0 skips, plays PAPER and skips again. Its skips are not in a row, so it stays in with
    // the 5 points, while seat 1 plays TAPE and then APEX.
    skip();
    play(tape);
    play(paper);
    play(apex);
    skip();
    EXPECT_TRUE(player(0).inGame());
    EXPECT_EQ(player(0).playerGameScore.score, 5);
    EXPECT_EQ(player(1).playerGameScore.bestword, "TAPE") << "a word of equal length is no better";
}

TEST_F(Turns, CancellingWhileTheRobotThinksDeliversNoLateMove) {
    start({});
    play(tape);
    // The move is taken back while the robot is at work on its answer. The five seconds afterwards
    // would let a late word show up.
    buttonBar().ActionCancelTurn();
    wait(0.4);
    tap("Yes");
    wait(5);
    EXPECT_THAT(words(), IsEmpty());
    EXPECT_EQ(game().playerturnindex, 0);
    EXPECT_TRUE(board().fieldIsActive);
}

TEST_F(Turns, CancelIsOfferedOnlyAfterAPlayersWord) {
    const Button& cancel = *menus().menuMiniConfig->button_cancelturn;
    start({.type = GameType::friends});
    tap("Button_ready");
    EXPECT_FALSE(cancel.interactable());
    play(tape);
    EXPECT_FALSE(cancel.interactable()) << "behind the cover";
    tap("Button_ready");
    EXPECT_TRUE(cancel.interactable());
    // The last entry is now a skip and not a word, so even with the cover lifted there is nothing
    // to cancel.
    skip();
    tap("Button_ready");
    EXPECT_FALSE(cancel.interactable());
}

TEST_F(Turns, CancellingTheFirstWordKeepsTheLastingStatistics) {
    // Seat 0 plays both words and seat 1 skips after each. The second skip in a row ends the game
    // with seat 0 as the winner.
    const auto winWith = [this](const ComposedWord& word, const ComposedWord& second) {
        play(word);
        skip();
        play(second);
        skip();
    };
    start({.type = GameType::friends});
    winWith(tape, paper);
    // TAPE and PAPER bring 4 and 5 points, which are added to the stored experience.
    ASSERT_EQ(storedTable().at(0).playerStatistics.exp, 9);

    start({.type = GameType::friends});
    // The cancelled word was the first of the game, so the table goes back to its start. What
    // earlier games have earned must not be lost with it: 9 and 9 make 18, and the points of APEX
    // are not counted.
    play(apex);
    buttonBar().ActionCancelTurn();
    wait(0.4);
    tap("Yes");
    winWith(tape, paper);
    EXPECT_EQ(storedTable().at(0).playerStatistics.exp, 18);
    EXPECT_EQ(storedTable().at(0).playerStatistics.win, 2);
}

TEST_F(Turns, NothingChangesASettledGame) {
    start({.timer = 15});
    play(tape);
    // Skips for the robot before it has made its move; the second such skip settles the game.
    skip();
    play(paper);
    skip();
    ASSERT_EQ(controller().typeOverCondition, GameController::TypeOverCondition::oneskipturn);
    const Players settled = game().players;
    ASSERT_TRUE(strip().winnermark);
    const Rect crown = strip().winnermark->worldRect();
    const Rect badge = strip().itemlist[0]->node().worldRect();
    EXPECT_LE(crown.max.y, badge.max.y - 4) << "the crown stays inside the badge's outline";
    const auto table = storedTable();

    // From here each call would end the game, enter a move or refresh the table if the game were
    // still running. Players, stored statistics and words must all stay as they were.
    controller().EndGame();
    ServerController::OnceReceiveFromServer();
    Field::TurnAccepted(apex);
    buttonBar().SkipTurn();
    // The value at which a running game skips the turn.
    game().timestreamsecond = -3;
    ServerController::ReceiveFromServer();
    wait(3);
    EXPECT_EQ(game().players, settled);
    EXPECT_EQ(storedTable(), table);
    // TAPE, PAPER and the two skips.
    EXPECT_EQ(words().size(), 4u);
    EXPECT_EQ(timerText(), "Win");
    EXPECT_FALSE(CoreController::CoreBuild().saveController.GameTryLoadState());
}

TEST_F(Turns, TwoPlayersWithEqualScoresDraw) {
    // AT gives a board of 2 by 2 with two free cells. PA and IT fill them for 2 points each, so
    // the game ends with a full board and equal scores.
    start({.type = GameType::friends, .word = "AT"});
    play({.word = "PA", .composed = {0, 2}, .insertLetter = {"P", 0}});
    EXPECT_TRUE(sees("Player1\nBest word"));
    // Lets the message about the best word go, so that the check at the end can only find a new
    // one.
    wait(2);
    play({.word = "IT", .composed = {1, 3}, .insertLetter = {"I", 0}});
    EXPECT_EQ(controller().typeOverCondition, GameController::TypeOverCondition::fullfield);
    EXPECT_EQ(timerText(), "Draw");
    EXPECT_EQ(topBar().info->text(), "2 players");
    EXPECT_FALSE(strip().winnermark || sees("Ready"));
    EXPECT_FALSE(sees("Best word")) << "the last word leaves the word to the result";
    EXPECT_TRUE(sees("Game is complete"));
}

TEST_F(Turns, TheSpinThatAGameEarnsIsToldOnceTheResultHasBeenReadInEveryInstallation) {
    // The result table opens in both modes. The spin is announced in the first alone, and not
    // before the table is closed.
    for (const AdTypeShow mode : {AdTypeShow::CallHadleWithoutAds, AdTypeShow::Off}) {
        InterstitialAdController::Instance->typeshow = mode;
        start({.type = GameType::friends, .word = "AT"});
        play({.word = "PA", .composed = {0, 2}, .insertLetter = {"P", 0}});
        wait(2);
        play({.word = "IT", .composed = {1, 3}, .insertLetter = {"I", 0}});
        wait(4);
        EXPECT_TRUE(sees("Game score"));
        EXPECT_FALSE(sees("The Wheel of Fortune is active")) << "nothing over the result table";
        key(Key::back);
        wait(0.5);
        EXPECT_EQ(sees("The Wheel of Fortune is active"), mode != AdTypeShow::Off) << "alone, once it is closed";
        // Leaves the game so that the second round starts from the menu.
        MenuController::Build()->ShowMenuMain();
        wait(2);
    }
}

TEST_F(Turns, TheSecondMissLightsTheHintAndTheThirdPutsItOut) {
    start({});
    std::vector<bool> lit;
    // The first miss does nothing, the second lights the hint and the third puts it out. The hit
    // in fifth place starts the count again, so the last two misses are a first and a second, and
    // the final one lights it.
    for (const bool miss : {true, true, true, true, false, true, true}) {
        buttonBar().CheckCountMiss(miss);
        lit.push_back(buttonBar().button_tips->indicator->activeSelf());
    }
    EXPECT_THAT(lit, ElementsAre(false, true, false, false, false, false, true));
}

TEST_F(Turns, ASecondTutorialBeginsWithoutTheDemonstration) {
    // The second run shows whether finishing a tutorial leaves anything behind that the next one
    // would start with.
    for (int run = 0; run < 2; ++run) {
        menus().menuMain->ActionButtonGameType(GameType::tutorial);
        wait(0.5);
        EXPECT_TRUE(sees("Next (1 of 12)"));
        EXPECT_FALSE(sees("Make the word"));
        tap("Finish");
        EXPECT_TRUE(sees("With robot"));
    }
}

TEST_F(Turns, TheLoopSleepsAfterLeavingARobotsTurn) {
    start({.timer = 15, .firstturn = 1});
    // Leaves while it is the robot's turn and the clock is running; neither may go on asking for
    // frames.
    controller().StopGame();
    menus().ShowMenuMain();
    wait(6);
    // No frame planned at all counts as a sleep of 60 seconds and passes too.
    EXPECT_GT(scene().secondsUntilNextFrame().value_or(60), 2);
}

} // namespace
} // namespace lt
