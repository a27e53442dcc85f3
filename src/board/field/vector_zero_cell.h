#pragma once

#include "base/geometry.h"

namespace lt {

/// What a grid of cells or keys was laid out with.
struct VectorZeroCell {
    Vec2 size;
    Vec2 lossyscale; ///< of the grid's frame on screen

    /// The centre of the cell at `place` (column, row from the top), from the centre of a grid of `count` cells.
    Vec2 centreOf(Vec2i place, Vec2i count) const {
        return {size.x * (place.x + 0.5f - count.x * 0.5f), size.y * (count.y * 0.5f - place.y - 0.5f)};
    }
    Vec2 sizeOf(Vec2i count) const { return {size.x * count.x, size.y * count.y}; }
};

} // namespace lt
