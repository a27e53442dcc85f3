#pragma once

namespace lt {

class Node;

/// Puts every screen and service of the game under the canvas.
void buildScene(Node& canvas);

} // namespace lt
