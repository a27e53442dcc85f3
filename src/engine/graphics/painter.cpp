/*
 * Turns a node's shapes into vertices and indices of a draw list, in batches that share one
 * picture, pixel size and clip. Shapes go into the list's last batch, so `usePicture` has to come
 * before the first `quad` or `triangles`. On the way in, positions pass through the frame's
 * transform and colours are multiplied by the tint.
 */
#include "engine/graphics/painter.h"

#include <array>

namespace lt {

bool Painter::mayShow() const {
    // Text may spill a little over its node.
    constexpr float reach = 32;
    return !_clip.empty() && !_frame.worldBounds().grown(reach).intersection(_clip).empty();
}

void Painter::usePicture(const std::shared_ptr<const Picture>& picture, Vec2i pixels) {
    if (!_list.batches.empty()) {
        const DrawBatch& last = _list.batches.back();
        if (last.picture == picture && last.pixels == pixels && last.clip == _clip)
            return;
        // A batch that received no shapes is replaced, so choosing pictures without drawing leaves
        // no empty batches behind.
        if (last.indexCount == 0)
            _list.batches.pop_back();
    }
    _list.batches.push_back({picture, pixels, _clip, _list.vertices.size(), 0, _list.indices.size(), 0});
}

void Painter::quad(const Rect& area, const Rect& uv, Color color) {
    if (area.empty())
        return;
    // Positions count y upwards but `uv.min` is the upper left, so the lower corners take
    // `uv.max.y`.
    const std::array<Vertex, 4> corners{{{area.min, color, {uv.min.x, uv.max.y}},
                                         {{area.max.x, area.min.y}, color, uv.max},
                                         {area.max, color, {uv.max.x, uv.min.y}},
                                         {{area.min.x, area.max.y}, color, uv.min}}};
    static constexpr std::array order{0, 1, 2, 0, 2, 3};
    triangles(corners, order);
}

void Painter::triangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    DrawBatch& batch = _list.batches.back();
    // Indices count from the batch's first vertex, so they are written before `vertexCount` grows:
    // a second quad's 0, 1, 2 become 4, 5, 6.
    for (const int index : indices)
        _list.indices.push_back(static_cast<int>(batch.vertexCount) + index);
    for (const Vertex& vertex : vertices)
        _list.vertices.push_back({_frame.toWorld.apply(vertex.position), vertex.color * _tint, vertex.uv});
    batch.vertexCount += vertices.size();
    batch.indexCount += indices.size();
}

Vec2 Painter::snapped(Vec2 point) const {
    if (!_frame.toWorld.upright())
        return point;
    const Vec2 world = _frame.toWorld.apply(point);
    return _frame.toWorld.invert({std::round(world.x), std::round(world.y)});
}

} // namespace lt
