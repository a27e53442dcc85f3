/*
 * Plays the wheel of fortune through the launched game and compares what it pays with what it
 * shows. The tests grant a permission or leave it out, start a spin by button or directly, then
 * step frames until the controller reports rest. Coins, preferences and visible texts are read
 * from the running game, so a second launch in a test acts as a restart that keeps the
 * preferences.
 */
#include "coins/coins_fixture.h"
#include "coins/wheel/panel_fortuna.h"
#include "coins/wheel/wheel_fortuna_controller.h"

#include <set>

namespace lt {
namespace {

using Level = PanelFortuna::AllowLevelType;

class Wheel : public CoinsFixture {
protected:
    static PanelFortuna& panel() { return *PanelFortuna::Instance; }
    static WheelFortunaController& controller() { return *panel().wheelFortuna; }

    /// By where things lie on screen: the nearest gift of either wheel, the medium one's where it covers the other's.
    static const ItemFortunaReward& giftUnderPointer() {
        // The medium wheel counts as covering the other only at practically full scale; at rest it
        // shrinks to 0.5, as the last test here checks.
        const bool covered = controller().wheel_medium->node().scale().x > 0.99f;
        const auto& gifts = (covered ? controller().wheel_medium : controller().wheel_beginner)->rewardFortunalist;
        return *std::ranges::min(gifts, {}, [](const auto& gift) {
            return (gift->node().worldPosition() - controller().arrow->worldPosition()).length();
        });
    }

    void finishSpin() {
        // The limit of 360 frames turns a spin that never ends into a failed assertion instead of
        // a hung test.
        for (int frames = 0; controller().spinning() && frames < 6 * 60; ++frames)
            frame();
        ASSERT_FALSE(controller().spinning());
    }
};

TEST_F(Wheel, PaysTheSectorUnderThePointerOnBothWheelsSpinAfterSpin) {
    launch();
    tap("Button_fortuna");
    std::map<Level, std::set<int>> prizes;
    for (int spin = 0; spin < 60; ++spin) {
        // Spins 0, 3, 6 and so on up to 57 use the interstitial level, which gives it 20 draws and
        // the reward level 40.
        const Level level = spin % 3 == 0 ? Level::interstitial : Level::reward;
        panel().SetAllow(level);
        panel().AllowSpinning();
        if (spin == 4) // the rest need not take their time
            controller().Timer = 0.4f;
        // Read before the spin starts, so that the difference below is the prize no matter when
        // the coins are credited.
        const int before = coins();
        panel().ActionRotate();
        const auto& medium = controller().wheel_medium->rewardFortunalist;
        const auto inSight = [](const auto& gift) {
            return gift->icon->node().activeInHierarchy() && gift->node().scale().x > 0.5f;
        };
        // This runs right after the start, so the prizes must be switched before the wheel turns.
        ASSERT_EQ(std::ranges::count_if(medium, inSight), level == Level::reward ? 8 : 0)
            << "only the wheel in play shows its prizes, spin " << spin;
        finishSpin();
        const int prize = coins() - before;
        prizes[level].insert(prize);
        // The pointer is checked at the stop and again a second later, because a wheel that
        // settles or swaps afterwards could still come to show another sector.
        for (const double afterwards : {0.0, 1.0}) {
            wait(afterwards);
            ASSERT_EQ(giftUnderPointer().id, controller().rewardId) << "spin " << spin;
            // The prize is also the index of its picture, so the icon under the arrow must match
            // the coins paid and not only the drawn id.
            ASSERT_EQ(giftUnderPointer().icon->sprite(), panel().giftsimages.at(prize)) << "spin " << spin;
        }
    }
    // A set is sorted and free of duplicates, so this demands that both prizes came up and nothing
    // else did.
    EXPECT_THAT(prizes[Level::interstitial], testing::ElementsAre(0, 1));
    EXPECT_THAT(prizes[Level::reward], testing::ElementsAre(1, 2, 3));
}

TEST_F(Wheel, KeepsTheBetterPermissionAcrossARestartUntilASpinStarts) {
    launch();
    tap("Button_fortuna");
    EXPECT_TRUE(sees("An ad unlocks the gold wheel"));
    InterstitialAdController::Instance->ShowInterstitial(3);
    // The stored 2 stands for the blue wheel and 1 for the gold one, so the smaller number is the
    // better permission and the later interstitial must not replace it.
    EXPECT_EQ(preferences().getInt("isallowlevel"), 2);
    EXPECT_TRUE(sees("The blue wheel is in play"));
    panel().HandleAdRewardCallBack();
    InterstitialAdController::Instance->ShowInterstitial(3);
    EXPECT_EQ(preferences().getInt("isallowlevel"), 1);

    launch();
    tap("Button_fortuna");
    EXPECT_TRUE(sees("The gold wheel is in play"));
    tap("Button_rotatewheel");
    EXPECT_FALSE(preferences().has("isallowlevel"));
    back();
    EXPECT_TRUE(panel().Panel->activeSelf());

    // Taken before the relaunch, which ends the spin under way. The check for at least 1 keeps the
    // comparison with the coins from passing as 0 equal to 0.
    const int drawn = controller().Value;
    launch();
    EXPECT_GE(drawn, 1);
    EXPECT_EQ(coins(), drawn) << "a spin cut short pays what it drew";
    EXPECT_FALSE(panel().isSpinReadyAllowLevel());
}

TEST_F(Wheel, WithoutAPermissionTheRewardedModeDecides) {
    struct Case {
        AdTypeShow mode;
        std::string outcome;
        bool spins;
    };
    for (const Case& c : {Case{AdTypeShow::Off, "The blue wheel is in play", true},
                          {AdTypeShow::CallHadleWithoutAds, "To spin the wheel", false},
                          {AdTypeShow::Publication, "Waiting for advertising", false}}) {
        settings.ads.rewarded.mode = c.mode;
        launchScripted();
        tap("Button_fortuna");
        // The button's icon is active just in the modes where a tap does not spin the wheel.
        EXPECT_EQ(panel().node().getAllInChildren<ElementButtonIcon>().at(0)->node().activeSelf(), !c.spins);
        tap("Button_rotatewheel");
        EXPECT_TRUE(sees(c.outcome)) << c.outcome;
        EXPECT_EQ(controller().spinning(), c.spins) << c.outcome;
    }
}

TEST_F(Wheel, ASpinOutlastsWhateverHappensToItsPanel) {
    // Stored before the launch, so the game comes up with the gold wheel already permitted.
    preferences().setInt("isallowlevel", 1);
    launch();
    tap("Button_fortuna");
    tap("Button_rotatewheel");
    hub().HideAnyPanels();
    wait(1);
    // An ad callback that arrives in mid-spin must neither free the button nor change the wheel in
    // play.
    panel().HandleAdDismissedCallBack();
    tap("Button_fortuna");
    EXPECT_FALSE(panel().Button_rotatewheel->interactable());
    EXPECT_TRUE(sees("The gold wheel is in play"));
    hub().HideAnyPanels();

    finishSpin();
    EXPECT_GE(coins(), 1);
    EXPECT_EQ(coins(), controller().Value);
    tap("Button_fortuna");
    EXPECT_TRUE(sees("The blue wheel is in play"));
    EXPECT_TRUE(panel().Button_rotatewheel->interactable());
    wait(3);
    EXPECT_EQ(controller().wheel_medium->node().scale().x, 0.5f);
    // An empty value means that no frame is planned and passes as 1; a 0 would mean that something
    // still asks for the next frame at once.
    EXPECT_FALSE(scene().secondsUntilNextFrame().value_or(1) == 0) << "a wheel at rest lets the loop sleep";
}

} // namespace
} // namespace lt
