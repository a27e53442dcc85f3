#pragma once

namespace lt {

/// How far below the top of the safe column the game's top bar reaches: badges, history, timer and turn.
inline constexpr float topBarDepth = 352;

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
