#pragma once

namespace lt {

class DirectionIndicator;
class Node;

/// One touch wide and high.
DirectionIndicator& compass(Node& parent);

} // namespace lt
