/*
 * Serves advertisements from the scene's own card and strip, behind the same interface as a
 * device's network. Their events are put off to the next frame through later(), never raised
 * inside the call that causes them, so a caller can finish its own work first. All full-screen
 * advertisements share one card, so only one can be presented at a time. Foreground changes are
 * derived from the scene's pauses.
 */
#include "coins/ads/house/house_ads.h"

#include "coins/ads/house/house_card.h"
#include "engine/devices/platform.h"
#include "engine/scene/scene.h"

namespace lt {

namespace {

/// In the next frame, unless `sender` has been destroyed by then.
void later(const Object& sender, std::function<void()> event) {
    // A controller may drop its advertisement, banner or loader while events are pending, and
    // their captured `this` must not be used after that.
    HouseAds::Instance->invoke("event", 0, whileAlive(sender, std::move(event)));
}

class CardAd final : public FullScreenAd, public Object {
public:
    explicit CardAd(AdFormat format) : _rewarding(format == AdFormat::rewarded) {}
    ~CardAd() override {
        // The card was given a callback into this object, so a presentation that is still running
        // has to be withdrawn before the object goes.
        if (_showingOn)
            _showingOn->withdraw();
    }

    void show() override {
        if (_showingOn)
            return;
        HouseCard& card = *HouseAds::Instance->card;
        // Each advertisement can be shown once. Another try after it has closed, or one made while
        // the card is busy, is answered with a failure event.
        if (_used || card.presenting())
            return later(*this,
                         [this] { failedToShow(_used ? "it has been shown before" : "another card is showing"); });
        _used = true;
        // Set before present(), so that a close during that call would find it and clear it.
        _showingOn = card;
        card.present(_rewarding, [this](bool watched) { close(watched); });
        later(*this, [this] { shown(); });
        later(*this, [this] { impression(std::nullopt); });
    }

private:
    void close(bool watched) {
        // From here the card may present another advertisement, which this one's destructor must
        // not withdraw.
        _showingOn = nullptr;
        // The reward is queued ahead of the dismissal, because a controller may drop the
        // advertisement when it is dismissed, and a reward still pending would be lost with it.
        if (_rewarding && watched)
            later(*this, [this] { rewarded({1, "demo"}); });
        later(*this, [this] { dismissed(); });
    }

    bool _rewarding;
    bool _used = false;
    Ref<HouseCard> _showingOn;
};

class CardLoader final : public AdLoader, public Object {
public:
    explicit CardLoader(AdFormat format) : _format(format) {}

    void load(const std::string& /*unit*/) override {
        // Only the latest request is answered: after two calls in one frame, the first finds
        // _requests at 2 instead of 1 and stays silent.
        later(*this, [this, request = ++_requests] {
            if (request == _requests)
                loaded(std::make_shared<CardAd>(_format));
        });
    }

private:
    AdFormat _format;
    int _requests = 0;
};

class StripAd final : public BannerAd, public Object {
public:
    StripAd(BannerSize size, BannerPosition position) : _size(size), _position(position) {}
    ~StripAd() override { destroyNode(_strip); }

    void load() override {
        later(*this, [this] { loaded(); });
    }

    void show() override {
        if (_strip)
            return;
        const HouseAds& house = *HouseAds::Instance;
        const Vec2 edge = _position == BannerPosition::top ? anchor::top : anchor::bottom;
        _strip = house.strip.instantiate(*house.bannerArea).band(edge, 0, _size.maxHeight * HouseAds::unitsPerDp);
        later(*this, [this] { impression(std::nullopt); });
    }

private:
    BannerSize _size;
    BannerPosition _position;
    Ref<Node> _strip;
};

} // namespace

void HouseAds::awake() {
    // A pause counts as leaving the foreground, and its end as the return.
    listen(scene().paused, [this](bool paused) { foregroundChanged(!paused); });
}

std::string HouseAds::demoUnit(AdFormat format) const {
    return format == AdFormat::banner ? "house-strip" : "house-card";
}

std::unique_ptr<AdLoader> HouseAds::makeLoader(AdFormat format) {
    return std::make_unique<CardLoader>(format);
}

std::unique_ptr<BannerAd> HouseAds::makeBanner(const std::string& /*unit*/, BannerSize size, BannerPosition position) {
    return std::make_unique<StripAd>(size, position);
}

float HouseAds::dpToPixels(int dp) const {
    return dp * unitsPerDp * scene().scaleFactor();
}

int HouseAds::pixelsToDp(int pixels) const {
    // The cast cuts off the fraction, so the result does not exceed the space: at 3 pixels to a
    // unit, 1000 pixels give 333.
    return static_cast<int>(pixels / dpToPixels(1));
}

void SafeAreaCover::awake() {
    fit();
    listen(scene().resized, [this] { fit(); });
}

void SafeAreaCover::fit() {
    const Rect safe = devices().platform.safeArea();
    const float scale = scene().scaleFactor();
    // The safe area is in pixels and the offsets are in scene units, hence the division. On a
    // screen of 1080 by 2400 at scale 2, a safe area from (0, 100) to (1080, 2300) gives the
    // offsets (0, 50) and (0, -50).
    node().stretch().setOffsets(safe.min / scale, (safe.max - scene().screenSize()) / scale);
}

} // namespace lt
