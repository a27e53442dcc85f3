/*
 * Assembles buttons from a card, an icon and a label, and keeps references to these parts in a
 * button_menu on the same node. Each maker ends in pressable, which adds UIOnClick and the Button
 * that callers get back. setPrimary reaches the parts again through that button_menu, so a button
 * can change its look after it is built.
 */
#include "screens/style.h"

#include "ui/sound/ui_on_click.h"
#include "ui/widgets/buttons.h"

namespace lt::style {
namespace {

Button& withIcon(Node& node, float cornerRadius, const std::string& glyph, Color color) {
    auto& parts = node.add<button_menu>();
    parts.BG = card(node, paper, cornerRadius);
    parts.BGLogo = icon(node, glyph, 52, color);
    return pressable(node);
}

} // namespace

Button& pressable(Node& node) {
    node.add<UIOnClick>();
    return node.add<Button>();
}

Button& button(Node& parent, const std::string& name, const Text& text, const std::string& glyph) {
    constexpr float iconSize = 56;
    constexpr float side = 24;
    Node& node = parent.addChild(name).setSizeDelta({400, controlHeight});
    auto& parts = node.add<button_menu>();
    parts.BG = card(node);
    parts.Label = label(node, "Label", text, glyph.empty() ? buttonText : leftAligned(buttonText));
    // With a glyph the text starts at margin + 56 + 24, clear of the icon that is pinned at
    // margin; without one it keeps 24 on both sides.
    parts.Label->node().stretch({glyph.empty() ? side : margin + iconSize + side, 6, side, 6});
    if (!glyph.empty()) {
        parts.BGLogo = icon(node, glyph, iconSize);
        parts.BGLogo->node().pin(anchor::left, {margin, 0}, {iconSize, iconSize});
    }
    return pressable(node);
}

Button& primaryButton(Node& parent, const std::string& name, const Text& text, const std::string& glyph) {
    Button& made = button(parent, name, text, glyph);
    setPrimary(made, true);
    return made;
}

// The button's node must carry a button_menu with BG and Label set, as button leaves it. Only
// BGLogo may be missing; icon-only buttons have no Label and do not qualify.
void setPrimary(Button& button, bool primary) {
    const auto& parts = *button.node().get<button_menu>();
    parts.BG->setColor(primary ? blue : paper);
    parts.Label->setColor(primary ? paper : ink);
    if (parts.BGLogo)
        parts.BGLogo->setColor(primary ? paper : blue);
}

Button& iconButton(Node& parent, const std::string& name, const std::string& glyph, Color color) {
    return withIcon(parent.addChild(name).setSizeDelta({controlHeight, controlHeight}), radius, glyph, color);
}

Button& roundButton(Node& parent, const std::string& name, const std::string& glyph, Color color) {
    // A corner radius of half the side makes the card a circle.
    return withIcon(parent.addChild(name).setSizeDelta({touchSize, touchSize}), touchSize / 2, glyph, color);
}

} // namespace lt::style
