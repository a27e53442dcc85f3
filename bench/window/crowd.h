/*
 * Builds a motionless scene of lettered tiles for measuring a window at rest. The class owns the
 * devices that the scene works with, and only the platform comes from the caller, who has to keep
 * it alive as long as the Crowd.
 */
#pragma once

#include "base/environment.h"
#include "device/keys/sodium_key_store.h"
#include "device/network/curl_http.h"
#include "device/pictures/cairo_art.h"
#include "device/pictures/pango_typesetter.h"
#include "driver/puppet/recording_devices.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/scene.h"
#include "support/temp_folder.h"

namespace lt {

/// A scene of 1,000 visible nodes: 500 nine-sliced tiles with a label each.
class Crowd {
public:
    Crowd(Platform& platform, Vec2 screenSize)
        : scene({platform, *_art, *_typesetter, _audio, _http, *_keyStore}, screenSize) {
        // The insets equal the corner radius, so stretching the face to 34 by 48 leaves the round
        // corners undistorted.
        const Sprite face = Sprite::fromMarkup(R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24">
            <rect width="24" height="24" rx="8" fill="wheat"/></svg>)",
                                               Insets::all(8));
        for (int i = 0; i < 500; ++i) {
            Node& tile = scene.canvas().addChild("tile");
            const int column = i % 20;
            const int row = i / 20;
            // The last tile, 499, is in column 19 and row 24 and ends at 718 by 1248, just inside
            // a screen of 720 by 1280.
            tile.pin(anchor::bottomLeft, {column * 36.f, row * 50.f}, {34, 48}).add<Image>(face);
            tile.addChild("letter").stretch().add<Label>(std::string(1, static_cast<char>('A' + i % 26)));
        }
    }

private:
    // Members are built in this order and destroyed in reverse, so the scene has to stay last,
    // after the devices that it uses.
    TempFolder _folder;
    Environment _environment{{_folder.path(), defaultAssetFolder()}};
    std::unique_ptr<Art> _art = makeCairoArt();
    std::unique_ptr<Typesetter> _typesetter = makePangoTypesetter();
    std::unique_ptr<KeyStore> _keyStore = makeFileKeyStore(_folder.path());
    RecordingAudio _audio;
    CurlHttp _http;

public:
    Scene scene;
};

} // namespace lt
