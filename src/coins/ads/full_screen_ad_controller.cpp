/*
 * Keeps one loader for as long as the component lives, and at most one advertisement. load() gives
 * up the current advertisement and asks the loader for another, whose arrival goes through hold(),
 * which subscribes to its events. For every event onAnyEvent() runs before the specific hook.
 */
#include "coins/ads/full_screen_ad_controller.h"

#include "base/log.h"

namespace lt {

void FullScreenAdController::awake() {
    AdController::awake();
    _loader = adNetwork().makeLoader(format());
    _loader->loaded.add([this](std::shared_ptr<FullScreenAd> ad) {
        logLine("HandleAdLoaded event received");
        // Held before the hooks run, since onLoaded() may want to show it at once.
        hold(std::move(ad));
        onAnyEvent();
        onLoaded();
    });
    _loader->failedToLoad.add([this](const std::string& message) {
        logFailedToLoad(message);
        onAnyEvent();
        onFailedToLoad();
    });
}

void FullScreenAdController::onDestroy() {
    dropAd();
    _loader.reset();
}

void FullScreenAdController::dropAd() {
    // The subscriptions go first, so that nothing the advertisement raises while it is being
    // destroyed reaches the hooks.
    _adEvents.clear();
    _ad.reset();
}

void FullScreenAdController::load() {
    prepareRequest();
    dropAd();
    _loader->load(adUnitId);
}

void FullScreenAdController::hold(std::shared_ptr<FullScreenAd> ad) {
    dropAd();
    _ad = std::move(ad);
    const auto follow = [this](auto& event, auto handler) {
        _adEvents.push_back(event.join([this, handler](const auto&... arguments) {
            onAnyEvent();
            handler(arguments...);
        }));
    };
    follow(_ad->clicked, logClicked);
    follow(_ad->impression, logImpression);
    follow(_ad->rewarded, [this](const AdReward& reward) { onRewarded(reward); });
    follow(_ad->shown, [this] {
        logLine("HandleAdShown event received");
        onShown();
    });
    follow(_ad->dismissed, [this] {
        logLine("HandleAdDismissed event received");
        // The hook may load the next advertisement, which drops this one and its subscriptions, so
        // it has to stay the last step here.
        onDismissed();
    });
    follow(_ad->failedToShow, [this](const std::string& message) {
        logLine("HandleAdFailedToShow event received with message: " + message);
        onFailedToShow();
    });
}

} // namespace lt
