#pragma once

#include "engine/devices/ad_network.h"
#include "engine/scene/template.h"

namespace lt {

class HouseCard;

/// Stands in for an advertising network: whatever the unit, it serves the game's own cards, drawn by the scene and
/// marked as a demonstration. Nothing leaves the device.
class HouseAds : public Component, public AdNetwork {
public:
    /// Set on construction, since the controllers ask for their demonstration units as they are constructed.
    static inline Ref<HouseAds> Instance;
    /// Sizes follow the canvas rather than the screen, so that a banner takes the same share of every window.
    static constexpr float unitsPerDp = 1.6f;

    HouseAds() { Instance = this; }

    Ref<HouseCard> card;
    Ref<Node> bannerArea; ///< covers the safe area
    Template<> strip;

    std::string demoUnit(AdFormat format) const override;
    void setAgeRestricted(bool /*restricted*/) override {} // the cards suit every age
    std::unique_ptr<AdLoader> makeLoader(AdFormat format) override;
    std::unique_ptr<BannerAd> makeBanner(const std::string& unit, BannerSize size, BannerPosition position) override;
    float dpToPixels(int dp) const override;
    int pixelsToDp(int pixels) const override;

protected:
    void awake() override;
};

/// Keeps its node, whose parent covers the window, on the device's safe area, whether or not a banner shows.
class SafeAreaCover : public Component {
protected:
    void awake() override;

private:
    void fit();
};

} // namespace lt
