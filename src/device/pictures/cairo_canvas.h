#pragma once

#include "device/handle.h"
#include "engine/devices/art.h"

#include <cairo.h>

namespace lt {

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;

Bitmap blankBitmap(Vec2i pixels);

/// A view of the bitmap's pixels, which must outlive it.
Surface surfaceOver(Bitmap& bitmap);

/// Lets `draw(cairo_t*)` paint over the bitmap, in units of which `area` (y down) spans it.
Bitmap painted(Bitmap bitmap, const Rect& area, auto draw) {
    if (bitmap.pixels.empty() || area.empty())
        return bitmap;
    const Surface surface = surfaceOver(bitmap);
    const Handle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_scale(cairo.get(), bitmap.size.x / double{area.width()}, bitmap.size.y / double{area.height()});
    cairo_translate(cairo.get(), -area.min.x, -area.min.y);
    draw(cairo.get());
    cairo_surface_finish(surface.get());
    return bitmap;
}

} // namespace lt
