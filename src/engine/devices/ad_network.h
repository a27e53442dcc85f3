#pragma once

#include "base/signal.h"

#include <memory>
#include <optional>
#include <string>

// What the game needs of an advertising network. Every event comes on the main thread and never from inside the
// call that caused it. A handler may destroy the advertisement that raised it.
namespace lt {

enum class AdFormat { banner, interstitial, rewarded, appOpen };
enum class BannerPosition { top, bottom };

struct AdReward {
    int amount = 0;
    std::string type;
};

/// Destroying an advertisement takes it off the screen, and no event follows.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void show() = 0;

    Signal<> clicked;
    Signal<std::optional<std::string>> impression; ///< with the network's raw data, if it has any
};

/// Good for one showing: `failedToShow`, or `shown` and later `dismissed`. Showing it while it shows does nothing.
class FullScreenAd : public Ad {
public:
    Signal<> shown;
    Signal<std::string> failedToShow;
    Signal<AdReward> rewarded; ///< before `dismissed`, for a rewarded advertisement that was watched to its end
    Signal<> dismissed;
};

class AdLoader {
public:
    virtual ~AdLoader() = default;

    /// Abandons a load that is still under way.
    virtual void load(const std::string& unit) = 0;

    Signal<std::shared_ptr<FullScreenAd>> loaded;
    Signal<std::string> failedToLoad;
};

class BannerAd : public Ad {
public:
    virtual void load() = 0;

    Signal<> loaded;
    Signal<std::string> failedToLoad;
    Signal<> leftApplication;
    Signal<> returnedToApplication;
};

/// An inline banner's room, in density-independent pixels.
struct BannerSize {
    int width = 0;
    int maxHeight = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// The unit that serves demonstration advertisements of that format.
    virtual std::string demoUnit(AdFormat format) const = 0;
    virtual void setAgeRestricted(bool restricted) = 0;

    virtual std::unique_ptr<AdLoader> makeLoader(AdFormat format) = 0;
    /// The banner lies at that edge of the safe area.
    virtual std::unique_ptr<BannerAd> makeBanner(const std::string& unit, BannerSize size, BannerPosition position) = 0;

    virtual float dpToPixels(int dp) const = 0;
    virtual int pixelsToDp(int pixels) const = 0;

    /// True when the application has returned to the foreground, false when it has gone to the background.
    Signal<bool> foregroundChanged;
};

} // namespace lt
