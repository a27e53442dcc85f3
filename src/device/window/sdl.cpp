/*
 * Reports SDL failures as exceptions that carry SDL's own message, and turns premultiplied pixels
 * into straight ones in place.
 */
#include "device/window/sdl.h"

#include <stdexcept>

namespace lt {

void throwSdlError(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

void unpremultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255)
            continue;
        // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap keeps a channel
        // greater than its alpha from spilling into the next one.
        const auto channel = [&](int shift) { return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

} // namespace lt
