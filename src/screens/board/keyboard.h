#pragma once

namespace lt {

class AlphaController;
class Node;

/// The letter keyboard, at the foot of `parent`. It never reaches the word label.
AlphaController& keyboard(Node& parent);

} // namespace lt
