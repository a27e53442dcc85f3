#pragma once

#include "engine/scene/node.h"

#include <string_view>

namespace lt {

/// Where a finger reaches the node, after scrolling it into view if need be. Scrolls nothing when that does not help.
std::optional<Vec2> scrollWithinReach(const Node& node);

/// Where to tap the topmost reachable thing with that node name or that text; failing that, with that text in another
/// case, and then with a text that contains it. Besides controls, whatever lies under a pointer listener counts, such
/// as a letter key or a link. Throws when there is none, or only a disabled one.
Vec2 findTapPoint(std::string_view what);

} // namespace lt
