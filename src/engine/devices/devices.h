#pragma once

namespace lt {

class AdNetwork;
class Art;
class Audio;
class Http;
class KeyStore;
class Platform;
class Typesetter;

/// What the engine runs on. The devices outlive the scene.
struct Devices {
    Platform& platform;
    Art& art;
    Typesetter& typesetter;
    Audio& audio;
    Http& http;
    KeyStore& keyStore;
    AdNetwork* ads = nullptr; ///< empty where no advertising network is connected
};

/// Those of the current scene.
const Devices& devices();

} // namespace lt
