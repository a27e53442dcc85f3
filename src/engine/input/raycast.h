#pragma once

#include "engine/input/pointer_listener.h"
#include "engine/scene/node.h"

namespace lt {

/// Those of the node's listeners that are active and enabled.
std::vector<PointerListener*> pointerListeners(const Node& node);

/// The nodes that catch the pointer at a screen position, topmost first. `bounds`, the screen unless given, clips
/// them all.
std::vector<Node*> raycast(Vec2 position, std::optional<Rect> bounds = {});

/// The node whose listeners would take a press there.
Node* pressTarget(Vec2 position, std::optional<Rect> bounds = {});

/// The node whose listeners take the presses of `node`: the node itself or, when it has none, its nearest ancestor
/// with any.
Node* listeningNode(Node& node);

/// A point of `node`, its centre if possible, at which a press reaches its `listeningNode`. Nothing when it is
/// covered, clipped away or has no such listeners.
std::optional<Vec2> reachablePoint(const Node& node);
/// The same where `bounds` take the screen's place.
std::optional<Vec2> reachablePointWithin(const Node& node, const Rect& bounds);

/// A node in sight, as the frame draws it.
struct VisibleNode {
    Node* node = nullptr;
    Rect area; ///< what the screen and the clipping leave of its box; may be empty
};

/// The active nodes that are not wholly transparent, bottom first. Those under an opaque node are included.
std::vector<VisibleNode> visibleNodes();

} // namespace lt
