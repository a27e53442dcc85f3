#pragma once

#include "base/geometry.h"

namespace lt {

/// A second base for components that take the pointer; positions are screen pixels. Their node catches the pointer
/// on its rectangle even without a graphic. A press goes to the listeners of the nearest node that has any, from the
/// topmost node hit upwards, and those get the movement and the release wherever they happen.
class PointerListener {
public:
    virtual void onPointerDown(Vec2 /*position*/) {}
    virtual void onPointerMove(Vec2 /*position*/) {}
    /// Also comes, without a click, when the press turns into a scroll.
    virtual void onPointerUp(Vec2 /*position*/) {}
    /// After `onPointerUp`, when the pointer is released over the node that took the press.
    virtual void onPointerClick(Vec2 /*position*/) {}
    /// True when dragging is this listener's own business and must not become a scroll.
    virtual bool keepsDrag() const { return false; }

protected:
    ~PointerListener() = default;
};

} // namespace lt
