/*
 * Fills a MonoPanel's Panel with one of two frames: a full page with title, body and footer, or a
 * sheet at the bottom over a dimmed shade. Both set the owner's Button_back and return references
 * to the nodes that the caller goes on to fill.
 */
#include "screens/style.h"

#include "ui/panels/mono_panel.h"

namespace lt::style {

Page page(MonoPanel& owner, const Text& title) {
    constexpr float headerHeight = 136;
    constexpr float footerHeight = controlHeight + 2 * gap + 8;
    backdrop(*owner.Panel);
    Node& safe = safeColumn(*owner.Panel);

    Label& heading = themed(label(safe, "title", title, titleText));
    heading.node().band(anchor::top, -gap, headerHeight - gap, margin);
    // The insets equal the heights of the header and footer, so the body never runs under either.
    Node& body = safe.addChild("body").stretch({.top = headerHeight, .bottom = footerHeight});
    Node& footer = row(safe, gap, {margin, 0, margin, 8}).band(anchor::bottom, 0, footerHeight);
    owner.Button_back = roundButton(footer, "Button_back", "arrow_back");
    return {safe, heading, body, footer};
}

Sheet sheet(MonoPanel& owner, const Text& title) {
    Node& shade = owner.Panel->addChild("shade").stretch();
    shade.add<Image>(Sprite{}, dim);
    Button& beside = pressable(shade);
    beside.pressedTint = colors::white;
    // The handler keeps a reference to the owner, which must outlive this button.
    beside.onClick.add([&owner] { owner.ActionBack(); });

    // The band starts with no height; fitHeight below makes it as tall as the sheet's content.
    Node& slider = safeColumn(*owner.Panel).addChild("SubPanelMove").band(anchor::bottom, 0, 0);
    stack(slider, 0, Insets::all(gap)).fitHeight = true;
    owner.SubPanelMove = slider;

    Node& body = column(slider, gap, Insets::all(24));
    card(body, mist, 32);
    Node& header = row(body, gap, {.left = 12});
    Label& heading = label(header, "title", title, leftAligned(sized(titleText, 42)));
    grow(heading.node());
    owner.Button_back = roundButton(header, "Button_back", "close");
    return {heading, body};
}

} // namespace lt::style
