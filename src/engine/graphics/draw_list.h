#pragma once

#include "base/color.h"
#include "engine/devices/art.h"

namespace lt {

struct Vertex {
    Vec2 position; ///< screen pixels from the lower left
    Color color;   ///< not premultiplied; multiplies the picture
    Vec2 uv;       ///< 0 to 1 from the picture's upper left
};

/// Triangles that share a texture and a clip rectangle.
struct DrawBatch {
    std::shared_ptr<const Picture> picture; ///< nothing for plain colour
    Vec2i pixels;                           ///< the resolution to rasterise it at
    Rect clip;
    size_t firstVertex = 0;
    size_t vertexCount = 0;
    size_t firstIndex = 0; ///< the indices count from `firstVertex`
    size_t indexCount = 0;
};

/// One frame, back to front, ready for any renderer.
struct DrawList {
    Color background;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<DrawBatch> batches;
    /// How often the scene has asked to let go of what a frame does not use. A renderer that sees a new count drops
    /// every texture that this frame does not use, and then trims the heap.
    size_t spareReleases = 0;
};

} // namespace lt
