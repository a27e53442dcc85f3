/*
 * Stands in for an advertising network and leaves each answer to the test. The game makes its
 * loaders and banners here and owns them, while the network keeps plain pointers through which a
 * test can reach them. Requests and showings are recorded, and loads, failures and dismissals
 * happen when the test calls for them.
 */
#pragma once

#include "engine/devices/ad_network.h"

#include <map>
#include <vector>

namespace lt {

/// An advertising network in which nothing happens until the test says so.
class ScriptedAds final : public AdNetwork {
public:
    // Adds a count of show() calls to either kind of advertisement and leaves its callbacks to the
    // test.
    template <class Kind>
    struct Counted : Kind {
        int showings = 0;
        void show() override { ++showings; }
    };
    using FullScreen = Counted<FullScreenAd>;

    struct Banner final : Counted<BannerAd> {
        BannerSize size;
        void load() override {}
    };

    struct Loader final : AdLoader {
        std::vector<std::string> requests; ///< their units
        std::weak_ptr<FullScreen> last;    ///< expires when the game has destroyed it

        void load(const std::string& unit) override { requests.push_back(unit); }
        // Just a weak pointer is kept, so the returned reference is valid as long as the receiver
        // of loaded() holds the advertisement. `last` is set before that call, as the receiver may
        // act on it at once.
        FullScreen& deliver() {
            const auto ad = std::make_shared<FullScreen>();
            last = ad;
            loaded(ad);
            return *ad;
        }
    };

    // These belong to the game's controllers.
    std::map<AdFormat, Loader*> loaders;
    // Null before the first banner, and dangling once the game has destroyed the latest.
    Banner* banner = nullptr; ///< the one made last

    int bannersMade = 0;
    bool ageRestricted = false;

    std::string demoUnit(AdFormat format) const override { return "demo" + std::to_string(static_cast<int>(format)); }
    void setAgeRestricted(bool restricted) override { ageRestricted = restricted; }
    float dpToPixels(int dp) const override { return 3.f * dp; }
    // Rounds down: 800 pixels give 266 dp.
    int pixelsToDp(int pixels) const override { return pixels / 3; }

    std::unique_ptr<AdLoader> makeLoader(AdFormat format) override {
        auto made = std::make_unique<Loader>();
        // The pointer is taken before ownership passes to the caller. A later launch replaces the
        // entry with its new loader.
        loaders[format] = made.get();
        return made;
    }

    std::unique_ptr<BannerAd> makeBanner(const std::string& /*unit*/, BannerSize size, BannerPosition) override {
        auto made = std::make_unique<Banner>();
        made->size = size;
        banner = made.get();
        ++bannersMade;
        return made;
    }
};

} // namespace lt
