#pragma once

#include "driver/puppet/screen_item.h"

namespace lt {

class Node;

/// The labels and controls of the current scene that neither the screen's edge, clipping nor anything opaque hides.
Screen readScreen();

/// Without tags: a label's text, or for a control those of its labels, joined by spaces.
std::string textOf(const Node& node);

} // namespace lt
