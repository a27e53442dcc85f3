#pragma once

#include "coins/ads/interstitial_ad_controller.h"
#include "coins/scripted_ads.h"
#include "coins/shop/menu_shop.h"
#include "menus/menu_controller.h"
#include "scene_support/test_scene.h"
#include "screens/application.h"

#include <gmock/gmock.h>

namespace lt {

/// The whole game in English. A test sets `settings.ads` and the preferences as it likes, and then launches.
class CoinsFixture : public testing::Test, public TestDevices {
protected:
    /// Starts anew, on the main menu, with the house cards.
    void launch() { launchOn(nullptr); }
    void launchScripted() { launchOn(&network); }
    void back();

    /// The stored wallet.
    static int coins();
    static void storeCoins(int coin);
    static MenuController& hub() { return *MenuController::Instance; }
    static MenuShop& shop() { return *hub().menuShop; }
    /// Of the topmost item with that name; empty when there is none in sight.
    std::string textOf(std::string_view name) const;
    ScriptedAds::Loader& loader(AdFormat format) { return *network.loaders.at(format); }

    ScriptedAds network;
    int dismissals = 0; ///< of interstitials, as the game was told

private:
    void launchOn(AdNetwork* ads);

    Subscription _dismissed = InterstitialAdController::HandleAdDismissedCallBack.join([this] { ++dismissals; });
    std::optional<Application> _application;
};

} // namespace lt
