#pragma once

#include "base/clock.h"
#include "base/environment.h"
#include "base/installation.h"
#include "device/command_line.h"
#include "device/network/curl_http.h"
#include "driver/puppet/camera.h"
#include "driver/puppet/puppet.h"
#include "driver/puppet/recording_devices.h"
#include "engine/devices/key_store.h"
#include "engine/devices/typesetter.h"
#include "screens/application.h"

namespace lt {

/// The real game off screen, on virtual time or in real time. Sounds, web addresses and copied texts go to the log.
class Driver {
public:
    struct Options {
        std::uint32_t seed = 1;
        std::string locale = "en";
        LocalTime now = localNow();
        bool browser = true; ///< whether the device has one to open addresses
        /// Frames follow the wall clock, also between commands, and no request holds one back.
        bool realTime = false;
    };

    Driver(const LaunchOptions& launch, const Options& options);
    ~Driver();

    Puppet puppet;
    Camera camera;

private:
    Installation _settings;
    Environment _environment;
    RecordingPlatform _platform;
    RecordingAudio _audio;
    CurlHttp _http;
    std::unique_ptr<Art> _art;
    std::unique_ptr<Typesetter> _typesetter;
    std::unique_ptr<KeyStore> _keyStore;
    long _frames = 0;
    std::optional<Application> _application;
};

} // namespace lt
