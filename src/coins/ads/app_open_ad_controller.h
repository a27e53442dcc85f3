#pragma once

#include "coins/ads/full_screen_ad_controller.h"

namespace lt {

class PanelWaiter;

/// The advertisement that greets the user at the start and at each return to the foreground.
class AppOpenAdController : public FullScreenAdController {
public:
    static inline Ref<AppOpenAdController> Instance;

    AppOpenAdController() : FullScreenAdController(AdFormat::appOpen) {}

    /// Covers the start until the first load has ended. It must wake before this component.
    Ref<lt::PanelWaiter> PanelWaiter;
    bool firstloader = true; ///< the first of a run is shown as soon as it has loaded

    void RequestAppOpenAd();
    void ForceRequestIsNull();
    void ShowAppOpenAd();

protected:
    void awake() override;
    void onAnyEvent() override;
    void onLoaded() override;
    void onDismissed() override { RequestAppOpenAd(); }
    void onFailedToShow() override { RequestAppOpenAd(); }

private:
    void onForegroundChanged(bool foreground);
};

} // namespace lt
