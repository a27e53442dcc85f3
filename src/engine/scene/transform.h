#pragma once

#include "base/geometry.h"

namespace lt {

/// An affine map of the plane: where the two unit vectors and the origin go.
struct Transform {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Transform of(Vec2 position, float degrees, Vec2 scale);

    Vec2 apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// The point that `apply` maps to `point`; zero when the transform is flat.
    Vec2 invert(Vec2 point) const;
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, apply(inner.origin)};
    }

    bool flat() const { return std::abs(x.x * y.y - x.y * y.x) < 1e-9f; }
    bool upright() const { return x.y == 0 && y.x == 0; }
    Vec2 scale() const { return upright() ? Vec2{std::abs(x.x), std::abs(y.y)} : Vec2{x.length(), y.length()}; }
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
};

} // namespace lt
