/*
 * Runs the game with its own house cards in place of a network and checks how they open, close,
 * reward and take up room. A rewarded card has to be watched for 5 seconds to earn its coin,
 * however it is left. App-open cards come at launch and on resuming, interstitial cards after
 * their waiter, and both close without a tap. The banner test compares the strip with the space
 * that the screens give up for it.
 */
#include "coins/ads/banner_ad_controller.h"
#include "coins/ads/house/house_ads.h"
#include "coins/ads/house/house_card.h"
#include "coins/coins_fixture.h"

namespace lt {
namespace {

class HouseCards : public CoinsFixture {
protected:
    bool cardShows() const { return sees("Demonstration ad"); }

    // Expects the shop to be open. The ASSERT ends this helper alone, so the calling test goes on
    // after a failure.
    void watchForACoin(double seconds) {
        tap("button_reward");
        tap("View");
        ASSERT_TRUE(cardShows());
        wait(seconds);
    }
};

TEST_F(HouseCards, EveryWayOutWorksAndOnlyTheEndRewards) {
    launch();
    tap("Button_shop");
    const std::function<void()> ways[] = {[this] { back(); }, [this] { tap("Button_closead"); }};
    for (const auto& leave : ways) {
        // One second short earns nothing, and the full five earn one coin.
        for (const double seconds : {4, 5}) {
            const int before = coins();
            watchForACoin(seconds);
            leave();
            EXPECT_FALSE(cardShows());
            EXPECT_TRUE(shop().Panel->activeSelf());
            // This is longer than a whole card, so one still running unseen would have paid its
            // coin by now. The shop must also stay open, since leaving closes just the card.
            wait(6);
            EXPECT_EQ(coins() - before, seconds == 5 ? 1 : 0);
        }
    }
    watchForACoin(1); // and the game may end with a card showing
}

TEST_F(HouseCards, AppOpenAndInterstitialCardsCloseByThemselves) {
    settings.ads.appopen.mode = settings.ads.interstitial.mode = AdTypeShow::Demo;
    launch();
    EXPECT_TRUE(cardShows());
    scene().paused(false);
    wait(5);
    EXPECT_FALSE(cardShows());

    // Resuming brings another app-open card. Closing it is no dismissal of an interstitial, so the
    // count stays 0.
    scene().paused(false);
    wait(0.5);
    EXPECT_TRUE(cardShows());
    back();
    EXPECT_EQ(dismissals, 0);

    InterstitialAdController::Instance->ShowInterstitial(0);
    wait(2);
    EXPECT_TRUE(cardShows());
    wait(5);
    EXPECT_EQ(dismissals, 1);
    tap("Button_fortuna");
    EXPECT_TRUE(sees("The blue wheel is in play"));
}

TEST_F(HouseCards, AnotherCardDoesNotTakeTheRewardedOnesPlace) {
    settings.ads.appopen.mode = AdTypeShow::Demo;
    launch();
    back();
    tap("Button_shop");
    watchForACoin(1);
    // Resuming would bring an app-open card, but the rewarded one keeps its place and its
    // progress: 1 + 5 seconds are enough to collect. No second card waits behind it.
    scene().paused(false);
    wait(5);
    tap("Button_collect");
    EXPECT_EQ(coins(), 1);
    EXPECT_FALSE(cardShows());
}

TEST_F(HouseCards, TheBannerFillsExactlyTheRoomThatTheScreensLeaveIt) {
    settings.ads.banner.mode = AdTypeShow::Demo;
    platform.unsafeMargins = {.top = 40};
    launch();
    const Node& area = *HouseAds::Instance->bannerArea;
    const auto screensTop = [] { return scene().findByTag("safearea").at(0)->worldRect().max.y; };
    for (const Vec2 size : {Vec2{720, 1280}, {480, 800}, {1280, 800}}) {
        scene().resize(size);
        wait(0.1);
        const Rect strip = area.children().at(0)->worldRect();
        // The strip hangs below the unsafe margin of 40, and its lower edge is where the screens
        // begin.
        EXPECT_NEAR(strip.max.y, size.y - 40, 0.01);
        EXPECT_NEAR(strip.height(), BannerAdController::Instance->GetHeightOffsetBannerDpToPx(), 0.01);
        EXPECT_NEAR(strip.min.y, screensTop(), 0.01);
    }
    BannerAdController::Instance->DestroyBanner();
    wait(0.1);
    EXPECT_TRUE(area.children().empty());
    // Without the banner the screens reach up to the margin again: 800 - 40 = 760 in the last
    // window.
    EXPECT_NEAR(screensTop(), 760, 0.01);
}

} // namespace
} // namespace lt
