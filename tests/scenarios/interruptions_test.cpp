// What comes in the middle of a move: the back key at once, the application sent to the background.
#include "scenarios/steps.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lt {
namespace {

using namespace steps;

/// A friends game on a board of five whose middle row reads HERON, at the first player's open turn.
void startHeron(DriverProcess& driver, const std::string& timer = {}) {
    passFirstRun(driver);
    startGame(driver, {.type = GameType::friends, .timer = timer, .firstword = "HERON"});
    ASSERT_TRUE(awaitTurn(driver));
}

TEST(Interruptions, TheBackKeyInTheFrameTheKeyboardStartsOpeningClosesIt) {
    DriverProcess driver;
    startHeron(driver);
    // A press and a lift on the cell above the R, which opens the keyboard, and the back key in the next frame.
    const std::vector<int> r = driver.screen().find("R")->rect;
    const std::string press = fmt::format("press {} {}", r[0] + r[2] / 2, r[1] - r[3] / 2);
    driver.command(press);
    driver.command("release");
    driver.key("back");
    driver.wait(1);
    const Screen screen = driver.screen();
    EXPECT_FALSE(screen.find("Z")) << screen.describe();
    EXPECT_FALSE(screen.find("Button_skipturn")) << "the in-game menu stays closed";
    EXPECT_TRUE(screen.find("button_menu")->enabled);

    driver.command(press);
    driver.command("release");
    driver.wait(1);
    EXPECT_TRUE(driver.screen().find("Z")) << "the same touch, left alone, opens the keyboard";
    EXPECT_EQ(driver.game().composedWordlist.size(), 1);
}

TEST(Interruptions, TheMoveClockStandsWhileTheApplicationIsPaused) {
    DriverProcess driver;
    startHeron(driver, "00:30");
    driver.wait(2.25);
    const int left = driver.game().timestreamsecond;
    ASSERT_THAT(left, testing::AllOf(testing::Lt(30), testing::Gt(25)));

    driver.command("pause");
    driver.wait(20);
    driver.command("resume");
    EXPECT_EQ(driver.game().timestreamsecond, left);
    // What the pause cut short of the second, and not a whole one more.
    driver.wait(1);
    EXPECT_EQ(driver.game().timestreamsecond, left - 1);
    EXPECT_TRUE(driver.sees(fmt::format("00:{:02}", left - 1)));
}

} // namespace
} // namespace lt
