#pragma once

#include "device/handle.h"
#include "engine/devices/art.h"

#include <SDL.h>

// What our users of SDL share.
namespace lt {

[[noreturn]] void throwSdlError(const std::string& what);

/// For icons, and for the software renderer, which blends only straight alpha.
void unpremultiply(Bitmap& bitmap);

} // namespace lt
