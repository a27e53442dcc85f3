#pragma once

#include "engine/input/pointer_listener.h"
#include "engine/scene/node.h"

namespace lt {

/// Clicks when its node is pressed, unless the node's control is switched off.
class UIOnClick : public Component, public PointerListener {
public:
    void onPointerDown(Vec2 position) override;
};

} // namespace lt
