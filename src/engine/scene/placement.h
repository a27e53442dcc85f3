#pragma once

#include "engine/scene/transform.h"

#include <limits>

namespace lt {

/// Points of a rectangle as fractions of it, for anchors, pivots and alignment. y points up.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace anchor

/// A rectangle and the map from its own units to the screen's pixels.
struct Frame {
    Rect rect; ///< relative to the pivot
    Transform toWorld;

    bool contains(Vec2 world) const { return !toWorld.flat() && rect.contains(toWorld.invert(world)); }
    Rect worldBounds() const { return toWorld.bounds(rect); }
};

/// Where a node stands in its parent.
struct Placement {
    Vec2 anchorMin = anchor::center;
    Vec2 anchorMax = anchor::center;
    Vec2 pivot = anchor::center;
    Vec2 anchoredPosition; ///< of the pivot, from the point that divides the anchors as the pivot divides the node
    Vec2 sizeDelta;        ///< the size beyond the anchors' span
    Vec2 scale{1, 1};
    float rotation = 0; ///< degrees counter-clockwise
    float maxWidth = std::numeric_limits<float>::infinity();

    bool operator==(const Placement&) const = default;

    /// The point of the parent from which `anchoredPosition` counts.
    Vec2 reference(const Rect& parent) const {
        return parent.min + parent.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    }
    Vec2 sizeIn(Vec2 parentSize) const {
        const Vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
        return {std::min(size.x, maxWidth), size.y};
    }
    Frame within(const Frame& parent) const {
        const Vec2 size = sizeIn(parent.rect.size());
        return {{-size * pivot, size - size * pivot},
                parent.toWorld * Transform::of(reference(parent.rect) + anchoredPosition, rotation, scale)};
    }
};

} // namespace lt
