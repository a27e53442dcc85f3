/*
 * Takes an interstitial through request, waiter, showing and dismissal. ShowInterstitial()
 * schedules the waiter and then the advertisement, and the waiter is hidden again before the
 * advertisement shows. Dismissal requests the following advertisement and raises the signal that
 * PanelFortuna turns into a spin permission.
 */
#include "coins/ads/interstitial_ad_controller.h"

#include "base/log.h"
#include "coins/ads/count_access.h"
#include "engine/graphics/label.h"
#include "text/language.h"
#include "text/localization_text.h"
#include "ui/widgets/waiter.h"

namespace lt {

void InterstitialAdController::awake() {
    Instance = this;
    FullScreenAdController::awake();
}

void InterstitialAdController::RequestInterstitial() {
    if (!loadsAds())
        return;
    isShowing = false;
    load();
    logLine("Interstitial is requested");
}

void InterstitialAdController::DestroyInterstitial() {
    dropAd();
    isShowing = false;
}

void InterstitialAdController::ForceRequestIsNullNotShowing() {
    if (!holdsAd() && !isShowing)
        RequestInterstitial();
}

void InterstitialAdController::ShowInterstitial(float delay) {
    // This mode raises the dismissal signal at once, as if an advertisement had been closed. In
    // the other branch, a false CounterShowTrue() means that nothing is scheduled and no signal
    // goes out.
    if (typeshow == AdTypeShow::CallHadleWithoutAds) {
        HandleAdDismissedCallBack();
    } else if (CountAccess::Build().adsInter.CounterShowTrue()) {
        logLine(Language::localization({"...показ межбаннера...", "...showing an interstitial..."}));
        invoke("ShowWaiterAd", delay, [this] { ShowWaiterAd(); });
        // With a delay of 0.5 the waiter appears at 0.5 and this runs at 1.5.
        invoke("ShowInterstitialAd", delay + 1, [this] { ShowInterstitialAd(); });
    }
}

void InterstitialAdController::ShowWaiterAd() {
    if (waiterHint)
        waiterHint->setText(LocalizationText::index50_6_2());
    PanelWaiter->ActionShowPanel();
}

void InterstitialAdController::ShowInterstitialAd() {
    PanelWaiter->ActionHidePanel();
    if (holdsAd()) {
        showAd();
    } else {
        logLine("Interstitial is not ready yet");
        RequestInterstitial();
    }
}

void InterstitialAdController::onAnyEvent() {
    PanelWaiter->ActionHidePanel();
}

void InterstitialAdController::onDismissed() {
    RequestInterstitial();
    HandleAdDismissedCallBack();
}

} // namespace lt
