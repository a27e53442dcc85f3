/*
 * Builds the two coin displays, the wallet pill and the bonus badge. In both, a counter component
 * on the outer node is given the background and the label that it works on.
 */
#include "coins/shop/counter.h"
#include "screens/coins/coin_screens.h"
#include "screens/style.h"

namespace lt {

using namespace style;

Button& coinCounter(Node& parent, const std::string& name) {
    constexpr float coinSize = 52;
    Node& node = parent.addChild(name).setSizeDelta({152, touchSize});
    auto& counter = node.add<CounterCoins>();
    // A corner radius of half the height makes the ends full half circles.
    counter.background = card(node.addChild("background").stretch(), paper, touchSize / 2).node();
    picture(*counter.background, "coin", Sprite::load("Art/coin"), coinSize)
        .node()
        .pin(anchor::left, {gap, 0}, {coinSize, coinSize});
    counter.label = label(*counter.background, "coins", {}, valueText);
    // The text starts 4 units after the coin, which itself begins one `gap` from the left edge.
    counter.label->node().stretch({.left = gap + coinSize + 4, .right = gap});
    return pressable(node);
}

Node& bonusCounter(Node& parent) {
    constexpr float diameter = 44;
    Node& node = parent.addChild("counter_bonus").setSizeDelta({diameter, diameter}).setActive(false);
    auto& counter = node.add<CounterCoinsBonus>();
    Image& badge = card(node.addChild("background").stretch(), gold, diameter / 2);
    // The badge lets the pointer through, so a tap on it reaches what lies beneath.
    badge.raycastTarget = false;
    counter.background = badge.node();
    counter.label = label(badge.node(), "bonus", {}, sized(valueText, 24));
    counter.label->node().stretch();
    return node;
}

} // namespace lt
