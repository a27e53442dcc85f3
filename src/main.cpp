#include "base/environment.h"
#include "base/installation.h"
#include "base/log.h"
#include "device/command_line.h"
#include "device/keys/sodium_key_store.h"
#include "device/network/curl_http.h"
#include "device/network/local_server.h"
#include "device/pictures/cairo_art.h"
#include "device/pictures/pango_typesetter.h"
#include "device/sound/openal_audio.h"
#include "device/window/desktop_platform.h"
#include "device/window/main_loop.h"
#include "device/window/window.h"
#include "screens/application.h"

namespace lt {
namespace {

constexpr const char* settingsHelp =
    "The settings of the installation come from its installation.json, then from /etc/lettertrail/installation.json,\n"
    "then from $XDG_CONFIG_HOME/lettertrail/installation.json (~/.config by default), and last from --settings,\n"
    "each key by key over the ones before. When they name the server http://127.0.0.1:8471 and nothing answers\n"
    "there, the game starts the server beside it, with its data in the data folder's \"server\"; it runs while\n"
    "any game uses it.";

void play(const LaunchOptions& options) {
    // First, so that the log holds what the settings files and the local server have to say.
    const LogFile log(prepareDataFolder(options.data) / "lettertrail.log", options.verbose);
    const Installation settings(
        InstallationSettings::load(defaultAssetFolder(), options.settings, localSettingsFiles()));
    // Before any thread starts, and as long as the game runs.
    const auto localServer = useLocalServer(settings.host, options.data);
    // The window outlives the environment, whose worker tasks wake it.
    Window window({options.size, options.fullscreen});
    Environment environment({options.data, defaultAssetFolder()});
    environment.tasks.setWaker(wakeMainLoop);

    DesktopPlatform platform(window);
    const auto art = makeCairoArt();
    const auto typesetter = makePangoTypesetter();
    const auto audio = makeOpenAlAudio(environment.folders.assets);
    // The window does not wait for a local server that is starting, but the first request does.
    CurlHttp http(wakeMainLoop, [&localServer](const std::stop_token& stop) {
        if (localServer)
            localServer->awaitStart(stop);
    });
    const auto keyStore = makeDesktopKeyStore(dataFolder());
    if (std::filesystem::exists(assetPath("Icons/app.svg")))
        window.setIcon(*art->asset("Icons/app"));

    Application application({platform, *art, *typesetter, *audio, http, *keyStore}, window.pixelSize());
    runMainLoop(window, platform, application.scene());
}

} // namespace
} // namespace lt

int main(int argc, char** argv) {
    return lt::Program{
        .name = "lettertrail", .description = "A turn-based word game", .run = lt::play, .footer = lt::settingsHelp}
        .main(argc, argv);
}
