#pragma once

#include "coins/ads/full_screen_ad_controller.h"

namespace lt {

/// The advertisement that the user chooses to watch, for a coin or the better wheel.
class RewardedAdController : public FullScreenAdController {
public:
    static inline Ref<RewardedAdController> Instance;
    /// Whether one is loaded.
    static inline Signal<bool> AdElementRewardCallBack;
    /// Set it before each showing.
    static inline Signal<> UserEarnedRewardCallBack;

    RewardedAdController() : FullScreenAdController(AdFormat::rewarded) {}

    bool isActiveReward = false; ///< one is loaded
    bool isShowing = false;

    void RequestRewardedAd();
    void ForceRequestIsNullNotShowing();
    /// Requests one when none is loaded.
    void ShowRewardedAd();
    void CheckReward(bool arg);
    /// Whether `ShowRewardedAd` can lead to a reward now.
    bool canReward() const { return isActiveReward || typeshow == AdTypeShow::CallHadleWithoutAds; }

protected:
    void awake() override;
    void start() override { RequestRewardedAd(); }
    void onLoaded() override { CheckReward(true); }
    void onFailedToLoad() override { CheckReward(false); }
    void onShown() override { isShowing = true; }
    void onRewarded(const AdReward& reward) override;
    void onDismissed() override { RequestRewardedAd(); }
    void onFailedToShow() override { RequestRewardedAd(); }
};

/// Dims its node's image while no rewarded advertisement is loaded.
class AdElementRewardWaiter : public Component {
protected:
    void awake() override;
};

} // namespace lt
