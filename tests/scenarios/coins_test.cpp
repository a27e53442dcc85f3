/*
 * Plays through the earning and spending of coins in a running game, by way of the driver, and
 * reads the counters off the screen. An advertisement pays a coin or permits one spin of the gold
 * wheel; a hint costs a coin. Two of the scenarios kill the game and start another on the same
 * data folder, which shows what had been saved by then.
 */
#include "scenarios/steps.h"

#include <gmock/gmock.h>

namespace lt {
namespace {

std::string textOf(DriverProcess& driver, const std::string& name) {
    // Kept in a variable because find gives a pointer into it. A missing item yields a description
    // of the screen, so a failed comparison shows what was there instead.
    const Screen screen = driver.screen();
    const ScreenItem* item = screen.find(name);
    return item ? item->text : "nothing called " + name + " in\n" + screen.describe();
}

/// Returns when the robot has answered.
void takeHint(DriverProcess& driver, const std::string& question) {
    // Two words must be added by the end: the one from the hint and the robot's answer.
    const size_t played = driver.game().composedWordlist.size();
    driver.tap("button_tips");
    EXPECT_TRUE(driver.sees(question));
    driver.tap("Use: 1");
    driver.wait(2);
    ASSERT_TRUE(steps::awaitTurn(driver));
    EXPECT_EQ(driver.game().composedWordlist.size(), played + 2);
}

void watchAdvertisement(DriverProcess& driver, const std::string& view = "View") {
    driver.tap(view);
    driver.wait(5);
    driver.tap("Button_collect");
    driver.wait(2);
}

TEST(CoinScenario, ACoinIsEarnedAndSpentOnAHint) {
    // Lives outside the block, so that the folder outlasts the first driver and serves the second.
    const TempFolder data;
    {
        DriverProcess driver({.data = data.path()});
        steps::passFirstRun(driver);
        steps::startGame(driver, {.firstword = "TAPER"});
        ASSERT_TRUE(steps::awaitTurn(driver));
        takeHint(driver, "Want to use a free coin");

        driver.tap("button_tips");
        EXPECT_TRUE(driver.sees("Not enough coins"));
        driver.tap("Top up");
        // Two advertisements at one coin each make 2, and the hint below leaves 1. That 1 must be
        // found again after the restart.
        for (int coin = 0; coin < 2; ++coin) {
            driver.tap("button_reward");
            watchAdvertisement(driver);
        }
        driver.key("back");
        driver.wait(0.5);
        EXPECT_EQ(textOf(driver, "button_counter_coins"), "2");

        takeHint(driver, "Want to use a coin");
        EXPECT_EQ(textOf(driver, "button_counter_coins"), "1");
        driver.kill();
    }
    DriverProcess driver({.data = data.path()});
    driver.wait(2);
    EXPECT_EQ(textOf(driver, "Button_shop"), "1");
}

TEST(CoinScenario, AnAdvertisementUnlocksTheGoldWheelForOneSpin) {
    DriverProcess driver({.locale = "ru"});
    steps::passFirstRun(driver);
    driver.tap("Button_fortuna");
    driver.tap("Крутить");
    watchAdvertisement(driver, "Просмотреть");
    EXPECT_TRUE(driver.sees("В игре золотое колесо"));
    // The advertisement gives the permission to spin but no coin.
    EXPECT_EQ(textOf(driver, "count_coins"), "0");

    driver.tap("Крутить");
    driver.wait(8);
    EXPECT_THAT(textOf(driver, "count_coins"), testing::AnyOf("1", "2", "3"));
    // After the one spin the offer of an advertisement is back, so the permission has gone.
    EXPECT_TRUE(driver.sees("Золотое колесо за рекламу"));
}

TEST(CoinScenario, APrizeIsPaidWhenItIsDrawnThoughTheGameEndsDuringTheSpin) {
    const TempFolder data;
    {
        DriverProcess driver({.data = data.path()});
        steps::passFirstRun(driver);
        driver.tap("Button_fortuna");
        driver.tap("Spin");
        watchAdvertisement(driver);
        driver.tap("Spin");
        // One second is well within the spin. The counter still shows 0, yet the second run must
        // find 1 to 3 coins, so the prize has to be stored at the draw and not when the wheel
        // stops.
        driver.wait(1);
        EXPECT_EQ(textOf(driver, "count_coins"), "0") << "the counter waits for the wheel to stop";
        driver.kill();
    }
    DriverProcess driver({.data = data.path()});
    driver.wait(2);
    EXPECT_THAT(textOf(driver, "Button_shop"), testing::AnyOf("1", "2", "3"));
    driver.tap("Button_fortuna");
    EXPECT_TRUE(driver.sees("An ad unlocks the gold wheel")) << "the permission was used up with the draw";
}

} // namespace
} // namespace lt
