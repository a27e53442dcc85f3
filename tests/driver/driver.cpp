/*
 * Assembles the application from recording devices, a file key store and a chosen seed and clock.
 * On virtual time the clock moves by counted frames, which the puppet's `beforeFrame` signal
 * advances. What the devices are asked to do is written to the log.
 */
#include "driver/driver.h"

#include "base/log.h"
#include "base/random.h"
#include "device/keys/sodium_key_store.h"
#include "device/pictures/cairo_art.h"
#include "device/pictures/pango_typesetter.h"

#include <chrono>

namespace lt {
namespace {

// Volume 0 is logged as muted. A clip without a file throws instead of being logged.
void logClip(const PlayedClip& played) {
    if (!std::filesystem::exists(assetPath(played.clip + ".wav")))
        throw std::runtime_error("missing asset " + assetPath(played.clip + ".wav").string());
    logLine((played.volume > 0 ? "sound " : "muted ") + played.clip);
}

} // namespace

Driver::Driver(const LaunchOptions& launch, const Options& options)
    : _settings(InstallationSettings::load(defaultAssetFolder(), launch.settings)),
      _environment({launch.data, defaultAssetFolder()}), _art(makeCairoArt()), _typesetter(makePangoTypesetter()),
      _keyStore(makeFileKeyStore(launch.data)) {
    seedRandom(options.seed);
    puppet.realTime = options.realTime;
    // Both clocks start at `options.now`. The virtual one stands still within a frame: after ten
    // counted frames it is ten `frameSeconds` on.
    if (options.realTime)
        setClockSource([start = options.now, began = std::chrono::steady_clock::now()] {
            return start.plusSeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        });
    else
        setClockSource([this, start = options.now] { return start.plusSeconds(_frames * Puppet::frameSeconds); });
    _platform.locale = options.locale;
    _platform.browser = options.browser;
    _platform.onOpenUrl.add(
        [this](const std::string& url) { logLine((_platform.browser ? "open " : "no browser for ") + url); });
    _platform.onCopyText.add([](const std::string& text) { logLine("copy " + text); });
    _audio.onPlay.add(logClip);
    puppet.beforeFrame.add([this, realTime = options.realTime] {
        // On virtual time a request takes no time at all: each frame waits until those in flight have finished.
        if (!realTime) {
            _http.finishRequests();
            ++_frames;
        }
        // The log has what the devices recorded, so that the driver holds none of it and measures the game alone.
        _audio.played.clear();
        _platform.openedUrls.clear();
    });

    const Vec2 size = launch.size ? Vec2{static_cast<float>(launch.size->x), static_cast<float>(launch.size->y)}
                                  : Scene::referenceSize;
    // Comes after the seed, the clock and the listeners, so that they already apply while the
    // application starts.
    _application.emplace(Devices{_platform, *_art, *_typesetter, _audio, _http, *_keyStore}, size);
    puppet.frame();
}

Driver::~Driver() {
    // The application goes first, while the devices it was given still exist. The clock source is
    // cleared next because the virtual one reads `_frames` through `this`.
    _application.reset();
    setClockSource({});
}

} // namespace lt
