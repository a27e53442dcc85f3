/*
 * Chooses the pixel size at which a graphic's picture is rasterised, keeping the last one while
 * the wanted size is in motion and taking the exact one when two requests in a row agree.
 */
#include "engine/graphics/graphic.h"

#include "engine/graphics/painter.h"
#include "engine/scene/scene.h"

namespace lt {
namespace {

Vec2i wholePixels(Vec2 size) {
    static constexpr float largest = 8192;
    const auto whole = [](float length) { return static_cast<int>(std::clamp(length + 0.5f, 1.f, largest)); };
    return {whole(size.x), whole(size.y)};
}

} // namespace

Vec2i Graphic::resolution(Painter& painter, Vec2 wanted) {
    const Vec2 scale = painter.frame().toWorld.scale() / scene().scaleFactor();
    const Vec2i exact = wholePixels(wanted);
    const bool resting = std::exchange(_lastWanted, exact) == exact;
    // What is this small is about to grow: it keeps the resolution of its full size.
    const bool shrunk = std::min(scale.x, scale.y) < 0.4f;
    // From 100 pixels, 150 is still stretched and 151 is not. A forgotten resolution is zero,
    // which any size outgrows.
    const bool outgrown = exact.x > _resolution.x * 3 / 2 || exact.y > _resolution.y * 3 / 2;

    if (outgrown && shrunk)
        _resolution = wholePixels({wanted.x / scale.x, wanted.y / scale.y});
    else if (outgrown || (resting && !shrunk))
        _resolution = exact;
    // Another frame lets a size that has come to rest get its exact resolution.
    if (_resolution != exact && !shrunk)
        painter.drawAgain();
    return _resolution;
}

} // namespace lt
