#pragma once

namespace lt {

class AlphaController;
class BlockTimerPanel;
class GUIController;
class Node;

/// The game screen with its backdrop, under the game layer's panel. The controllers that also run while it is hidden
/// go on `services`.
GUIController& gameScreen(Node& layerPanel, Node& services);
/// The letter keyboard. It lies above the menus, since the settings show a preview of it.
AlphaController& keyboardLayer(Node& parent, GUIController& gui);
BlockTimerPanel& blockTimerScreen(Node& parent);

} // namespace lt
