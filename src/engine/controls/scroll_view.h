#pragma once

#include "engine/input/pointer_listener.h"
#include "engine/scene/node.h"

namespace lt {

/// Moves `content` inside `viewport`, its parent, by drag, inertia and wheel, and keeps it within its borders.
/// Content that hangs from the upper left rests at (0, 0); scrolling down makes its y positive, scrolling to the right
/// makes its x negative. A disabled scroll view leaves its content and the pointer alone.
class ScrollView : public Component, public PointerListener {
public:
    enum class Axis { vertical, horizontal };

    Ref<Node> viewport;
    Ref<Node> content;
    Axis axis = Axis::vertical;
    /// When false the user cannot scroll.
    bool scrollable = true;

    /// Makes `node` a scroll view: a clipping "viewport" that covers it, holding an empty "content" that spans it
    /// across the axis and starts at its top or left.
    static ScrollView& addTo(Node& node, Axis axis = Axis::vertical);

    /// Whether the user may scroll and the content is longer than the viewport.
    bool canScroll() const;
    void stopMovement() { _velocity = 0; }
    /// Scrolls, at once and as little as possible, until `node` of the content is in the viewport.
    void reveal(const Node& node);
    /// The same in the innermost scroll view that holds `node`, if one does, once the layout has placed what was
    /// just shown or made: at the next tick.
    static void revealWhenPlaced(Node& node);

    // Driven by `Input`; distances are screen pixels.
    void beginDrag();
    void dragBy(Vec2 distance);
    void endDrag() { _dragging = false; }
    void wheel(float notches);
    /// A press on content that glides this fast only stops it.
    bool gliding() const;

protected:
    void update(float seconds) override;
    void onDisable() override;

private:
    float along(Vec2 vector) const { return axis == Axis::vertical ? vector.y : vector.x; }
    Rect contentArea() const;
    /// Answers false when a border was in the way.
    bool moveBy(float distance);

    float _velocity = 0; ///< canvas units a second
    float _dragged = 0;  ///< since the last update
    bool _dragging = false;
};

} // namespace lt
