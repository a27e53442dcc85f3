#include "screens/board/keyboard.h"

#include "board/keyboard/alpha_controller.h"
#include "screens/board/cell_look.h"

namespace lt {

using namespace style;

namespace {

/// Six rows of keys of a finger's size. With the strip above them they stay below the word label.
constexpr float tallestKeys = 6 * touchSize + gap;
/// Over the keys, for the close button.
constexpr float strip = 80;

pref_alphacell& buildKey(Node& node) {
    auto& key = node.add<pref_alphacell>();
    node.add<Image>(Sprite::load("Board/key"));
    key.Shadow = overlay(node, "Shadow", Sprite::load("Board/key"), fog).node();
    key.Frame = overlay(node, "Frame", Sprite::load("Board/key_frame")).node();
    key.label = label(node, "label", {}, sized(cellText, 40));
    return key;
}

Button& closeButton(Node& layer) {
    Node& node = layer.addChild("Button_back").pin(anchor::topRight, {-8, strip}, {touchSize, touchSize});
    icon(node, "close", 44, ink);
    return pressable(node);
}

} // namespace

AlphaController& keyboard(Node& parent) {
    auto& keys = panel<AlphaController>(parent, "alphaController");
    keys.SubPanelMove = safeColumn(*keys.Panel).addChild("SubPanelMove").band(anchor::bottom, 0, tallestKeys);

    Node& layer = keys.SubPanelMove->addChild("AlphaLayer").band(anchor::bottom, 0, tallestKeys);
    keys.AlphaLayer = layer;
    keys.tapController = layer.add<TapController>();
    // Its lower corners lie below the screen, also where the safe area lifts the keys.
    plate(layer.addChild("sheet").stretch({.top = -strip, .bottom = -2 * touchSize}), mist, 32);
    keys.Button_back = closeButton(layer);
    keys.Content = layer.addChild("Content");
    keys.pref_alphacell = {"key", {touchSize, touchSize}, buildKey};
    keys.offsetLetter = 8;
    return keys;
}

} // namespace lt
