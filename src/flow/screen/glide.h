#pragma once

#include "engine/controls/scroll_view.h"

namespace lt {

/// Pulls content that is longer than its viewport back inside its borders, and ends the view's own motion.
void SetContentInViewBorder(ScrollView& view);
/// Eases a scroll view's content to an anchored position.
Routine glide(Ref<Node> content, Vec2 target, float seconds);

} // namespace lt
