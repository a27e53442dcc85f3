/*
 * Requests rewarded advertisements and passes the reward to the callback set for the showing.
 * CheckReward() carries the loaded state to both isActiveReward and the dimmed images. The next
 * advertisement is requested on dismissal or a failed showing, not on the reward.
 */
#include "coins/ads/rewarded_ad_controller.h"

#include "base/log.h"
#include "engine/graphics/image.h"

#include <fmt/core.h>

namespace lt {

namespace {

constexpr const char* notReady = "RewardedAd is not ready yet";

} // namespace

void RewardedAdController::awake() {
    Instance = this;
    FullScreenAdController::awake();
}

void RewardedAdController::RequestRewardedAd() {
    if (!loadsAds())
        return;
    // Withdrawn before load(), so that a load that completes can set it back to true through
    // onLoaded().
    CheckReward(false);
    logLine(notReady);
    isShowing = false;
    load();
    logLine("Rewarded Ad is requested");
}

void RewardedAdController::ForceRequestIsNullNotShowing() {
    if (!holdsAd() && !isShowing)
        RequestRewardedAd();
}

void RewardedAdController::ShowRewardedAd() {
    // In this mode the reward is granted with no advertisement, which is why canReward() is true
    // for it as well.
    if (typeshow == AdTypeShow::CallHadleWithoutAds) {
        UserEarnedRewardCallBack();
    } else if (holdsAd()) {
        showAd();
    } else {
        logLine(notReady);
        RequestRewardedAd();
    }
}

void RewardedAdController::CheckReward(bool arg) {
    AdElementRewardCallBack(arg);
    isActiveReward = arg;
}

void RewardedAdController::onRewarded(const AdReward& reward) {
    isShowing = false;
    logLine(fmt::format("HandleRewarded event received: amount = {}, type = {}", reward.amount, reward.type));
    UserEarnedRewardCallBack();
}

void AdElementRewardWaiter::awake() {
    listen(RewardedAdController::AdElementRewardCallBack, [this](bool loaded) {
        Image& image = *node().get<Image>();
        image.setColor(image.color().withAlpha(loaded ? 1 : 0.5f));
    });
}

} // namespace lt
