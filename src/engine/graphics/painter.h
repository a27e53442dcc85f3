#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/placement.h"

#include <span>

namespace lt {

/// Appends one node's shapes, given in its own units, to a draw list.
class Painter {
public:
    Painter(DrawList& list, const Frame& frame, const Rect& clip, Color tint)
        : _list(list), _frame(frame), _clip(clip), _tint(tint) {}

    const Frame& frame() const { return _frame; }

    /// False when the node lies so far outside the clip that nothing of it can show.
    bool mayShow() const;

    /// For the shapes that follow; nothing for plain colour.
    void usePicture(const std::shared_ptr<const Picture>& picture, Vec2i pixels);
    /// `uv.min` is the picture's point at the upper left corner, `uv.max` at the lower right.
    void quad(const Rect& area, const Rect& uv, Color color);
    void triangles(std::span<const Vertex> vertices, std::span<const int> indices);

    /// The nearest point that lies on a pixel corner, where the node is upright.
    Vec2 snapped(Vec2 point) const;

    /// Asks for one more picture after this one, although nothing may change.
    void drawAgain() { _drawAgain = true; }
    bool wantsToDrawAgain() const { return _drawAgain; }

private:
    DrawList& _list;
    const Frame& _frame;
    Rect _clip;
    Color _tint;
    bool _drawAgain = false;
};

} // namespace lt
