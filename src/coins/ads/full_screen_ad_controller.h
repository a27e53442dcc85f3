#pragma once

#include "coins/ads/ad_controller.h"

namespace lt {

/// Keeps one full-screen advertisement loaded. Each event is logged, and then handed to the hooks.
class FullScreenAdController : public AdController {
protected:
    using AdController::AdController;

    void awake() override;
    void onDestroy() override;

    bool holdsAd() const { return _ad != nullptr; }
    void showAd() { _ad->show(); }
    /// Destroys the advertisement and forgets it.
    void dropAd();
    /// Drops the advertisement and asks for the next.
    void load();

    /// Before the hook of every event.
    virtual void onAnyEvent() {}
    virtual void onLoaded() {}
    virtual void onFailedToLoad() {}
    virtual void onShown() {}
    virtual void onRewarded(const AdReward& /*reward*/) {}
    virtual void onDismissed() = 0;
    virtual void onFailedToShow() = 0;

private:
    void hold(std::shared_ptr<FullScreenAd> ad);

    std::unique_ptr<AdLoader> _loader;
    std::shared_ptr<FullScreenAd> _ad;
    std::vector<Subscription> _adEvents;
};

} // namespace lt
