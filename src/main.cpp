#include "base/environment.h"
#include "base/installation.h"
#include "device/command_line.h"
#include "device/keys/sodium_key_store.h"
#include "device/network/curl_http.h"
#include "device/pictures/cairo_art.h"
#include "device/pictures/pango_typesetter.h"
#include "device/sound/openal_audio.h"
#include "device/window/desktop_platform.h"
#include "device/window/main_loop.h"
#include "device/window/window.h"
#include "screens/application.h"

namespace lt {
namespace {

void play(const LaunchOptions& options) {
    const Installation settings(InstallationSettings::load(defaultAssetFolder(), options.settings));
    // The window outlives the environment, whose worker tasks wake it.
    Window window({options.size, options.fullscreen});
    Environment environment({options.data, defaultAssetFolder()});
    environment.tasks.setWaker(wakeMainLoop);

    DesktopPlatform platform(window);
    const auto art = makeCairoArt();
    const auto typesetter = makePangoTypesetter();
    const auto audio = makeOpenAlAudio(environment.folders.assets);
    CurlHttp http(wakeMainLoop);
    const auto keyStore = makeDesktopKeyStore(dataFolder());
    if (std::filesystem::exists(assetPath("Icons/app.svg")))
        window.setIcon(*art->asset("Icons/app"));

    Application application({platform, *art, *typesetter, *audio, http, *keyStore}, window.pixelSize());
    runMainLoop(window, platform, application.scene());
}

} // namespace
} // namespace lt

int main(int argc, char** argv) {
    return lt::Program{.name = "lettertrail", .description = "A turn-based word game", .run = lt::play}.main(argc,
                                                                                                             argv);
}
