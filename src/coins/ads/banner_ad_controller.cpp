/*
 * Owns at most one banner, shows it once it has loaded, and announces loading and destruction
 * through static signals. Two flags follow it: a failed load sets only isShowing, which keeps
 * ForceRequestIsNullNotShowing() from asking again, while the height stays 0 because _loaded is
 * still false.
 */
#include "coins/ads/banner_ad_controller.h"

#include "base/log.h"
#include "coins/ads/count_access.h"
#include "engine/devices/devices.h"
#include "engine/devices/platform.h"

#include <fmt/core.h>

namespace lt {

void BannerAdController::awake() {
    Instance = this;
    AdController::awake();
}

void BannerAdController::RequestBanner() {
    if (!loadsAds() || !CountAccess::Build().adsBanner.CounterShowTrue())
        return;
    prepareRequest();
    // Clears both flags along with the old banner, so that they describe only the new one from
    // here on.
    drop();
    const int width = adNetwork().pixelsToDp(static_cast<int>(devices().platform.safeArea().width()));
    banner = adNetwork().makeBanner(adUnitId, {width, bannerSizeHeight}, orientation);
    // Subscribes before the load starts, so that no event raised during that call is missed.
    followBanner();
    banner->load();
    logLine("Banner is requested");
}

void BannerAdController::DestroyBanner() {
    // Dropped before the signal, so that a listener that asks for the height gets 0. The signal is
    // raised even if there was no banner.
    drop();
    BannerAdIsDestroyCall();
}

void BannerAdController::ForceRequestIsNullNotShowing() {
    if (!banner || !isShowing)
        RequestBanner();
}

float BannerAdController::GetHeightOffsetBannerDpToPx() const {
    if (!_loaded)
        return 0;
    const float pixels = adNetwork().dpToPixels(bannerSizeHeight);
    logLine(fmt::format("bannersize {}", pixels));
    return pixels;
}

void BannerAdController::drop() {
    banner.reset();
    isShowing = _loaded = false;
}

void BannerAdController::followBanner() {
    banner->loaded.add([this] { onLoaded(); });
    banner->failedToLoad.add([this](const std::string& message) {
        logFailedToLoad(message);
        isShowing = true;
    });
    banner->clicked.add(logClicked);
    banner->impression.add(logImpression);
    banner->leftApplication.add([] { logLine("HandleLeftApplication event received"); });
    banner->returnedToApplication.add([] { logLine("HandleReturnedToApplication event received"); });
}

void BannerAdController::onLoaded() {
    // Set before the signal, so that a listener that asks for the height already gets the
    // banner's.
    _loaded = true;
    BannerAdIsLoadedCall();
    logLine("Banner HandleAdLoaded event received");
    if (!banner) // a listener has destroyed it
        return;
    banner->show();
    isShowing = true;
}

} // namespace lt
