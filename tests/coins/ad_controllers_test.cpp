/*
 * Drives the banner, interstitial, rewarded and app-open controllers through a scripted network
 * that answers when a test tells it to. A launch in a given mode makes the controllers ask for
 * advertisements. The tests then deliver, fail, show or dismiss these and compare the requests,
 * waiters and callbacks that follow. Foreground changes matter throughout, because failed loads
 * are repeated and later app-open advertisements shown at that moment. The last test checks the
 * stored counter that decides when the rating question is due.
 */
#include "coins/ads/app_open_ad_controller.h"
#include "coins/ads/banner_ad_controller.h"
#include "coins/ads/count_access.h"
#include "coins/ads/rewarded_ad_controller.h"
#include "coins/coins_fixture.h"
#include "ui/widgets/waiter.h"

namespace lt {
namespace {

using testing::HasSubstr;

class AdControllers : public CoinsFixture {
protected:
    // Each format gets a unit of its own, so a request shows whose setting it used.
    void launchAll(AdTypeShow mode) {
        settings.ads = {{mode, "b"}, {mode, "i"}, {mode, "r"}, {mode, "a"}};
        launchScripted();
    }

    /// How many requests for that format `action` causes.
    size_t requestsBy(AdFormat format, const std::function<void()>& action) {
        // Counting the difference keeps requests made at launch or by earlier steps out of the
        // result.
        const size_t before = loader(format).requests.size();
        action();
        return loader(format).requests.size() - before;
    }

    template <class Controller>
    bool waits() {
        // The pause lets a waiter appear or go before it is looked at. It also moves the clock by
        // 0.4 seconds, which counts in tests that measure delays.
        wait(0.4);
        return Controller::Instance->PanelWaiter->Panel->activeSelf();
    }

    const std::function<void()> returnToForeground = [this] { network.foregroundChanged(true); };
};

TEST_F(AdControllers, TheModeDecidesWhatIsRequested) {
    for (const AdTypeShow mode : {AdTypeShow::Off, AdTypeShow::CallHadleWithoutAds}) {
        launchAll(mode);
        returnToForeground();
        EXPECT_EQ(network.bannersMade, 0);
        for (const auto& [format, loader] : network.loaders)
            EXPECT_THAT(loader->requests, testing::IsEmpty());
    }
    // Demo takes its units from the network and ignores the configured ones, which Publication
    // uses.
    launchAll(AdTypeShow::Demo);
    EXPECT_TRUE(network.ageRestricted);
    for (const auto& [format, loader] : network.loaders)
        EXPECT_EQ(loader->requests.at(0), network.demoUnit(format));

    launchAll(AdTypeShow::Publication);
    EXPECT_EQ(loader(AdFormat::interstitial).requests.at(0), "i");
    EXPECT_EQ(loader(AdFormat::rewarded).requests.at(0), "r");
    EXPECT_EQ(loader(AdFormat::appOpen).requests.at(0), "a");
}

TEST_F(AdControllers, AUsedAdvertisementIsForgottenAndAFailedLoadIsRepeatedInTheForeground) {
    launchAll(AdTypeShow::Demo);
    for (const auto& entry : network.loaders) {
        const AdFormat format = entry.first;
        ScriptedAds::Loader* const loader = entry.second;
        SCOPED_TRACE(static_cast<int>(format));
        auto& ad = loader->deliver();
        // An advertisement is already loaded, so coming to the foreground asks for no second one.
        EXPECT_EQ(requestsBy(format, returnToForeground), 0);
        ad.shown();
        // The controller lets go of the advertisement here, so `ad` must not be used after this
        // line.
        EXPECT_EQ(requestsBy(format, [&] { ad.dismissed(); }), 1);
        EXPECT_TRUE(loader->last.expired());

        // A failed load is not repeated at once or on going to the background, but on the return
        // to the foreground.
        EXPECT_EQ(requestsBy(format, [&] { loader->failedToLoad("no fill"); }), 0);
        EXPECT_EQ(requestsBy(format, [&] { network.foregroundChanged(false); }), 0);
        EXPECT_EQ(requestsBy(format, returnToForeground), 1);

        EXPECT_EQ(requestsBy(format, [&] { loader->deliver().failedToShow("busy"); }), 1);
        EXPECT_TRUE(loader->last.expired());
    }
    // The single dismissal is that of the interstitial in the loop. Its later failure to show adds
    // none.
    EXPECT_EQ(dismissals, 1) << "a failure to show earns no spin";
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(RewardedAdController::Instance->isActiveReward);
    EXPECT_THAT(log, HasSubstr("HandleAdFailedToLoad event received with message: no fill"));
}

TEST_F(AdControllers, AnInterstitialFollowsItsWaiter) {
    launchAll(AdTypeShow::Demo);
    auto& ad = loader(AdFormat::interstitial).deliver();
    // By the waits alone, the looks at the waiter fall at 0.4, 1.6 and 2.5 seconds. It is absent
    // during the delay of 1 second, stands at 1.6, and has given way to the advertisement by 2.5.
    InterstitialAdController::Instance->ShowInterstitial(1);
    EXPECT_FALSE(waits<InterstitialAdController>());
    EXPECT_FALSE(sees("spin the coin roulette"));
    wait(0.8);
    EXPECT_TRUE(waits<InterstitialAdController>());
    EXPECT_TRUE(sees("spin the coin roulette")) << "the waiter tells what the advertisement earns";
    EXPECT_EQ(ad.showings, 0);
    wait(0.5);
    EXPECT_FALSE(waits<InterstitialAdController>());
    EXPECT_EQ(ad.showings, 1);
    EXPECT_EQ(dismissals, 0);
    ad.dismissed();
    EXPECT_EQ(dismissals, 1);

    // With nothing loaded, the end of the waiter brings a new request instead of a showing, and no
    // dismissal is told.
    InterstitialAdController::Instance->ShowInterstitial(0);
    EXPECT_EQ(requestsBy(AdFormat::interstitial, [this] { wait(1.1); }), 1) << "none was loaded";
    EXPECT_FALSE(waits<InterstitialAdController>());
    EXPECT_EQ(dismissals, 1);
}

TEST_F(AdControllers, ModesThatLoadNothingLeaveNoWaiterStanding) {
    for (const AdTypeShow mode : {AdTypeShow::Off, AdTypeShow::CallHadleWithoutAds}) {
        launchAll(mode);
        EXPECT_FALSE(waits<AppOpenAdController>());
        InterstitialAdController::Instance->ShowInterstitial(0);
        EXPECT_EQ(waits<InterstitialAdController>(), mode == AdTypeShow::Off);
        wait(1);
        EXPECT_FALSE(waits<InterstitialAdController>());
        // The count runs on through both passes. Off adds nothing, although its waiter comes and
        // goes, so the 1 comes from the second mode, which tells of a dismissal without any
        // waiter.
        EXPECT_EQ(dismissals, mode == AdTypeShow::Off ? 0 : 1);
    }
}

TEST_F(AdControllers, TheFirstAppOpenShowsAtOnceAndLaterOnesInTheForeground) {
    launchAll(AdTypeShow::Demo);
    EXPECT_TRUE(waits<AppOpenAdController>());
    loader(AdFormat::appOpen).failedToLoad("no fill");
    EXPECT_FALSE(waits<AppOpenAdController>());

    // The first advertisement shows on delivery, even after a failed load. The second is held
    // until the game comes back to the foreground.
    auto& first = loader(AdFormat::appOpen).deliver();
    EXPECT_EQ(first.showings, 1);
    first.dismissed();
    auto& second = loader(AdFormat::appOpen).deliver();
    network.foregroundChanged(false);
    EXPECT_EQ(second.showings, 0);
    returnToForeground();
    EXPECT_EQ(second.showings, 1);
}

TEST_F(AdControllers, AFailedBannerTakesNoRoomAndIsRequestedAgainOnlyOnceDestroyed) {
    launchAll(AdTypeShow::Demo);
    BannerAdController& controller = *BannerAdController::Instance;
    // The network counts 3 pixels to a dp, so a width of 720 gives 240, and the height of 50 comes
    // back as 150 pixels once the banner has loaded.
    EXPECT_EQ(network.banner->size.width, 240);
    EXPECT_EQ(network.banner->size.maxHeight, 50);
    network.banner->failedToLoad("no fill");
    returnToForeground();
    EXPECT_EQ(network.bannersMade, 1);
    EXPECT_EQ(controller.GetHeightOffsetBannerDpToPx(), 0);

    // The failed banner still counts as present and blocks a new request until it is destroyed.
    // `network.banner` points to nothing usable between here and the next one made.
    controller.DestroyBanner();
    returnToForeground();
    ASSERT_EQ(network.bannersMade, 2);
    network.banner->loaded();
    EXPECT_EQ(network.banner->showings, 1);
    EXPECT_EQ(controller.GetHeightOffsetBannerDpToPx(), 150);
}

TEST_F(AdControllers, TheRateCounterIsDueAtTheFourthOccasionAndEveryFifthAfterAcrossRestarts) {
    // The record names "newshop", the key of the wallet. The counter must save under its own key
    // all the same, and fill in the fields that are absent here.
    preferences().setString("qrate", R"({"countername":"newshop"})");
    std::string seen;
    for (int run = 0; run < 3; ++run) {
        // A new model for each run makes the counter continue from what was stored.
        const ModelLifetime model;
        for (int occasion = 0; occasion < 5; ++occasion) {
            // `first` starts as true, so a dot in the result also shows that CounterShow() set it
            // to false.
            bool first = true;
            const bool due = CountAccess::Build().qrate.CounterShow(first);
            seen += first ? 'F' : due ? 'd' : '.';
        }
    }
    // Over 15 occasions the 4th, 9th and 14th are due. One has passed since the last, hence
    // `iscounter` 1 below.
    EXPECT_EQ(seen, "...F....d....d.");
    EXPECT_EQ(
        preferences().getString("qrate"),
        R"({"countername":"qrate","repeat":true,"byfirst":true,"startoffset":3,"maxstepcounter":5,"iscounter":1})");
    EXPECT_FALSE(preferences().has("newshop"));

    EXPECT_TRUE(CountAccess::isQuestionNotComplete());
    CountAccess::setQuestionComplete();
    EXPECT_FALSE(CountAccess::isQuestionNotComplete());
}

} // namespace
} // namespace lt
