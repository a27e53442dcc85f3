#pragma once

#include "engine/input/pointer_listener.h"
#include "engine/scene/node.h"

namespace lt {

/// Those of the node's listeners that are active and enabled.
std::vector<PointerListener*> pointerListeners(const Node& node);

/// The nodes that catch the pointer at a screen position, topmost first.
std::vector<Node*> raycast(Vec2 position);

/// The node whose listeners would take a press there.
Node* pressTarget(Vec2 position);

/// A point of `node`, its centre if possible, at which a press reaches the listeners of the node itself or, when it
/// has none, of its nearest ancestor with any. Nothing when it is covered, clipped away or has no such listeners.
std::optional<Vec2> reachablePoint(const Node& node);

/// A node in sight, as the frame draws it.
struct VisibleNode {
    Node* node = nullptr;
    Rect area; ///< what the screen and the clipping leave of its box; may be empty
};

/// The active nodes that are not wholly transparent, bottom first. Those under an opaque node are included.
std::vector<VisibleNode> visibleNodes();

} // namespace lt
