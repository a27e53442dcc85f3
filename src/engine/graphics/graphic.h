#pragma once

#include "base/color.h"
#include "engine/scene/node.h"

namespace lt {

class Painter;

/// What a node shows; one to a node. A disabled graphic is neither drawn nor hit.
class Graphic : public Component {
public:
    /// Whether the node's rectangle catches the pointer. Images do by default, labels do not.
    bool raycastTarget = true;

    Color color() const { return _color; }
    void setColor(Color color) { change(_color, color); }

    virtual void draw(Painter& painter) = 0;

protected:
    void onEnable() override { node().markChanged(); }
    void onDisable() override { node().markChanged(); }

    template <class T>
    void change(T& field, const T& value) {
        if (field != value) {
            field = value;
            node().markChanged();
        }
    }

    /// The resolution for a picture that is `wanted` pixels large in this frame. While that keeps changing, the last
    /// resolution is stretched instead, so that an animation does not rasterise in every frame.
    Vec2i resolution(Painter& painter, Vec2 wanted);
    /// The next `resolution` starts afresh.
    void forgetResolution() { _resolution = {}; }

    Color _color = colors::white;

private:
    Vec2i _resolution;
    Vec2i _lastWanted;
};

} // namespace lt
