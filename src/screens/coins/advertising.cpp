#include "coins/ads/app_open_ad_controller.h"
#include "coins/ads/att_permission_request.h"
#include "coins/ads/banner_ad_controller.h"
#include "coins/ads/interstitial_ad_controller.h"
#include "coins/ads/rewarded_ad_controller.h"
#include "engine/devices/devices.h"
#include "screens/coins/coin_screens.h"
#include "screens/coins/house_cards.h"
#include "screens/common/common.h"
#include "ui/widgets/waiter.h"

namespace lt {

namespace {

/// Above whatever the screens lift out of the tree's order.
constexpr int topmost = 10000;

template <class Controller>
Controller& controller(Node& layer, const AdSettings& settings) {
    auto& made = layer.add<Controller>();
    made.configure(settings);
    return made;
}

} // namespace

void advertisingLayer(Node& parent) {
    Node& layer = parent.addChild("advertising").stretch().setSortOrder(topmost);
    PanelWaiter& interstitialWaiter = buildWaiter(layer, "interstitialWaiter");
    PanelWaiter& appOpenWaiter = buildWaiter(layer, "appOpenWaiter");
    if (!devices().ads)
        houseCards(layer);

    const InstallationSettings::Ads& ads = installation().ads;
    layer.add<AttPermissionRequest>();
    controller<BannerAdController>(layer, ads.banner);
    controller<InterstitialAdController>(layer, ads.interstitial).PanelWaiter = interstitialWaiter;
    controller<RewardedAdController>(layer, ads.rewarded);
    controller<AppOpenAdController>(layer, ads.appopen).PanelWaiter = appOpenWaiter;
}

} // namespace lt
