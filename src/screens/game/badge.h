#pragma once

#include "engine/scene/template.h"

namespace lt {

class GUIPlayer;

inline constexpr Vec2 badgeSize{168, 232};

/// Pinned to its parent's upper left, with the default picture and every mark hidden.
Template<GUIPlayer> badgeTemplate();
/// Goes under a badge's avatar node.
Template<> winnerMarkTemplate();

} // namespace lt
