#pragma once

#include <string>

namespace lt {

class Button;
class MenuShop;
class Node;
class PanelFortuna;

MenuShop& shopScreen(Node& parent);
/// The caller sets its `menuController`.
PanelFortuna& wheelScreen(Node& parent);
/// The topmost layer: the four controllers, their waiters and the house cards.
void advertisingLayer(Node& parent);

/// A pill that shows the wallet, 152 by 88 units.
Button& coinCounter(Node& parent, const std::string& name);
/// A gold badge that shows the turn player's bonus coins, 44 units across, hidden while there are none.
Node& bonusCounter(Node& parent);

} // namespace lt
