#pragma once

#include "coins/ads/full_screen_ad_controller.h"

namespace lt {

class Label;
class PanelWaiter;

/// The advertisement between games. Closing it earns a spin of the wheel.
class InterstitialAdController : public FullScreenAdController {
public:
    static inline Ref<InterstitialAdController> Instance;
    static inline Signal<> HandleAdDismissedCallBack;

    InterstitialAdController() : FullScreenAdController(AdFormat::interstitial) {}

    Ref<lt::PanelWaiter> PanelWaiter;
    /// On the waiter: what closing the advertisement earns.
    Ref<Label> waiterHint;
    bool isShowing = false;

    void RequestInterstitial();
    void DestroyInterstitial();
    void ForceRequestIsNullNotShowing();
    /// Whether one is loaded.
    bool isInterstitial() const { return holdsAd(); }

    /// The waiter after `delay` seconds and the advertisement a second later.
    void ShowInterstitial(float delay);
    void ShowWaiterAd();
    /// Requests one when none is loaded.
    void ShowInterstitialAd();

protected:
    void awake() override;
    void onAnyEvent() override;
    void onShown() override { isShowing = true; }
    void onDismissed() override;
    void onFailedToShow() override { RequestInterstitial(); }
};

} // namespace lt
