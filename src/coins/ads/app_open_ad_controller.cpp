/*
 * Requests an advertisement on waking, shows the first one as soon as it has loaded, and shows
 * later ones at a return to the foreground. A dismissal or a failed showing requests the next. The
 * waiting panel covers the first load, and any event of the loader or the advertisement hides it.
 */
#include "coins/ads/app_open_ad_controller.h"

#include "base/log.h"
#include "coins/ads/count_access.h"
#include "ui/widgets/waiter.h"

namespace lt {

void AppOpenAdController::awake() {
    Instance = this;
    FullScreenAdController::awake();
    if (loadsAds()) // otherwise no event would end it
        PanelWaiter->ActionForceShowPanel();
    RequestAppOpenAd();
    listen(adNetwork().foregroundChanged, [this](bool foreground) { onForegroundChanged(foreground); });
}

void AppOpenAdController::RequestAppOpenAd() {
    if (!loadsAds())
        return;
    load();
    logLine("AppOpenAd is requested");
}

void AppOpenAdController::ForceRequestIsNull() {
    if (!holdsAd())
        RequestAppOpenAd();
}

void AppOpenAdController::ShowAppOpenAd() {
    PanelWaiter->ActionHidePanel();
    if (!holdsAd())
        logLine("AppOpenAd is not ready yet");
    else if (CountAccess::Build().adsOpen.CounterShowTrue())
        showAd();
}

void AppOpenAdController::onAnyEvent() {
    PanelWaiter->ActionHidePanel();
}

void AppOpenAdController::onLoaded() {
    // A failed load leaves the flag set, so the first load that succeeds is still shown at once.
    // Later ones wait for a return to the foreground.
    if (std::exchange(firstloader, false))
        ShowAppOpenAd();
}

void AppOpenAdController::onForegroundChanged(bool foreground) {
    // While the flag is set, onLoaded() does the showing.
    if (foreground && holdsAd() && !firstloader)
        ShowAppOpenAd();
    else
        PanelWaiter->ActionHidePanel();
}

} // namespace lt
