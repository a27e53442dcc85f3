#pragma once

#include "coins/ads/ad_controller.h"

namespace lt {

/// The banner at the edge of the safe area.
class BannerAdController : public AdController {
public:
    static inline Ref<BannerAdController> Instance;
    static inline Signal<> BannerAdIsLoadedCall;
    static inline Signal<> BannerAdIsDestroyCall;

    BannerAdController() : AdController(AdFormat::banner) {}

    BannerPosition orientation = BannerPosition::top;
    int bannerSizeHeight = 50; ///< density-independent pixels
    bool isShowing = false;    ///< also after a failed load, so that it is not requested again

    void RequestBanner();
    void DestroyBanner();
    void ForceRequestIsNullNotShowing();
    /// In screen pixels; 0 unless a banner has loaded.
    float GetHeightOffsetBannerDpToPx() const;

protected:
    void awake() override;
    void onDestroy() override { drop(); }

private:
    void drop();
    void followBanner();
    void onLoaded();

    std::unique_ptr<BannerAd> banner;
    bool _loaded = false;
};

} // namespace lt
