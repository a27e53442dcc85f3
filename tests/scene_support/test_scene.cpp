#include "scene_support/test_scene.h"

#include "device/keys/sodium_key_store.h"
#include "device/pictures/cairo_art.h"
#include "device/pictures/pango_typesetter.h"

namespace lt {

TestDevices::TestDevices()
    : art(makeCairoArt()), typesetter(makePangoTypesetter()), keyStore(makeFileKeyStore(dataFolder())) {
    beforeFrame.add([this] { http.respond(); });
}

} // namespace lt
