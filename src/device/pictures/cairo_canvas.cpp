/*
 * Makes blank bitmaps and Cairo surfaces that draw straight into their pixels, which painted
 * combines.
 */
#include "device/pictures/cairo_canvas.h"

namespace lt {

Bitmap blankBitmap(Vec2i pixels) {
    // A negative side counts as zero; the pixels start at zero, which is transparent.
    const Vec2i size{std::max(pixels.x, 0), std::max(pixels.y, 0)};
    return {size, std::vector<std::uint32_t>(static_cast<size_t>(size.x) * size.y)};
}

Surface surfaceOver(Bitmap& bitmap) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y,
                                                       bitmap.size.x * 4));
}

} // namespace lt
