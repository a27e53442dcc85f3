#pragma once

#include "driver/puppet/puppet.h"
#include "driver/puppet/recording_devices.h"
#include "driver/puppet/screen_reader.h"
#include "engine/devices/key_store.h"
#include "engine/devices/typesetter.h"
#include "engine/scene/scene.h"
#include "scene_support/scripted_http.h"
#include "support/test_environment.h"

namespace lt {

/// All that a scene needs, for a test that makes the scene itself: `Application game(test.devices(), size)`.
/// Art, text and encryption are the real ones. As a `Puppet` it has `wait`, `tap`, `drag`, `type` and the like.
class TestDevices : public TestEnvironment, public Puppet {
public:
    TestDevices();

    Devices devices() { return {platform, *art, *typesetter, audio, http, *keyStore}; }

    Screen screen() const { return readScreen(); }
    /// Whether a text that the player can see contains this one.
    bool sees(std::string_view text) const { return screen().shows(text); }

    RecordingPlatform platform;
    RecordingAudio audio;
    ScriptedHttp http;
    const std::unique_ptr<Art> art;
    const std::unique_ptr<Typesetter> typesetter;
    const std::unique_ptr<KeyStore> keyStore;
};

/// An empty scene on the test devices. Use it as a local, a member or a base of a fixture.
class TestScene : public TestDevices {
public:
    explicit TestScene(Vec2 screenSize = Scene::referenceSize) : _scene(devices(), screenSize) {}

    Node& canvas() { return _scene.canvas(); }

private:
    Scene _scene;
};

} // namespace lt
