/*
 * Builds affine maps from position, rotation and scale, and maps points back and rectangles to
 * boxes.
 */
#include "engine/scene/transform.h"

namespace lt {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees / degreesPerRadian);
    const float cosine = std::cos(degrees / degreesPerRadian);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Vec2 Transform::invert(Vec2 point) const {
    if (flat())
        return {};
    const Vec2 d = point - origin;
    // Cramer's rule: with scale {2, 4}, an offset of {6, 8} gives {24, 16} / 8 = {3, 2}.
    return Vec2{d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y} / (x.x * y.y - x.y * y.x);
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    const Vec2 half = rect.size() * 0.5f;
    // Absolute values keep mirrored axes from shrinking the box.
    const Vec2 reach{std::abs(x.x) * half.x + std::abs(y.x) * half.y, std::abs(x.y) * half.x + std::abs(y.y) * half.y};
    return {center - reach, center + reach};
}

} // namespace lt
