#pragma once

#include "base/color.h"
#include "engine/scene/node.h"

#include <optional>

namespace lt {

/// An active node with what it inherits from its ancestors.
struct Visit {
    Node* node = nullptr;
    Frame frame;
    Rect clip;
    Color tint; ///< of the canvas groups and the controls around it
    bool takesPointer = true;
};

/// Visits the active nodes of the scene back to front. The visitor must not change the tree; it answers whether to
/// go into the node's children. The clips begin with `bounds`, the screen unless given.
void visitInDrawOrder(const std::function<bool(const Visit&)>& visitor, std::optional<Rect> bounds = {});

} // namespace lt
