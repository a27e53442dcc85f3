/*
 * Builds the layer that holds everything for advertisements. The two waiters are made first,
 * because the interstitial and app-open controllers are given them afterwards. All the controllers
 * sit on the layer's own node, each configured with its part of the installation's settings.
 */
#include "coins/ads/app_open_ad_controller.h"
#include "coins/ads/att_permission_request.h"
#include "coins/ads/banner_ad_controller.h"
#include "coins/ads/interstitial_ad_controller.h"
#include "coins/ads/rewarded_ad_controller.h"
#include "engine/devices/devices.h"
#include "screens/coins/coin_screens.h"
#include "screens/coins/house_cards.h"
#include "screens/common/common.h"
#include "screens/style.h"
#include "ui/widgets/waiter.h"

namespace lt {

using namespace style;

namespace {

/// Above whatever the screens lift out of the tree's order.
constexpr int topmost = 10000;

/// Under the spinner, dark as a toast, so that it reads as a message over whatever the advertisement will cover.
Label& waiterHint(PanelWaiter& waiter) {
    constexpr Vec2 size{592, 112};
    // The plate is a child of the waiter's panel, so it is hidden whenever the panel is.
    Node& plate = waiter.Panel->addChild("hint").setSizeDelta(size).setAnchoredPosition({0, -160});
    plate.add<Image>(slateSprite(40));
    Label& text = label(plate, "waiterHint", {}, colored(sized(buttonText, 30), paper));
    text.node().stretch(Insets::symmetric(32, 8));
    return text;
}

template <class Controller>
Controller& controller(Node& layer, const AdSettings& settings) {
    auto& made = layer.add<Controller>();
    // The settings go in as soon as the controller exists, before the caller wires a waiter to it.
    made.configure(settings);
    return made;
}

} // namespace

void advertisingLayer(Node& parent) {
    Node& layer = parent.addChild("advertising").stretch().setSortOrder(topmost);
    PanelWaiter& interstitialWaiter = buildWaiter(layer, "interstitialWaiter");
    PanelWaiter& appOpenWaiter = buildWaiter(layer, "appOpenWaiter");
    // The game's own cards are built only where the platform offers no advertising device.
    if (!devices().ads)
        houseCards(layer);

    const InstallationSettings::Ads& ads = installation().ads;
    layer.add<AttPermissionRequest>();
    controller<BannerAdController>(layer, ads.banner);
    // Each of the two has a waiter of its own, and only this one carries the hint; the banner and
    // rewarded controllers get neither.
    auto& interstitial = controller<InterstitialAdController>(layer, ads.interstitial);
    interstitial.PanelWaiter = interstitialWaiter;
    interstitial.waiterHint = waiterHint(interstitialWaiter);
    controller<RewardedAdController>(layer, ads.rewarded);
    controller<AppOpenAdController>(layer, ads.appopen).PanelWaiter = appOpenWaiter;
}

} // namespace lt
