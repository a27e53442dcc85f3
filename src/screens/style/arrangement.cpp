/*
 * Lays out nodes and sets how a child shares its parent's space. The stack and line helpers put a
 * layout on an existing node, while column and row first add the child that carries it. The sizing
 * helpers write into the rules of a node's LayoutItem and hand the same node back, so calls can be
 * nested. A scroll area is a scroll view with a shade at its top and bottom edge, and scrollColumn
 * puts a vertical layout into its content.
 */
#include "screens/style.h"

#include "ui/widgets/edge_scroll.h"

namespace lt::style {
namespace {

template <class Stack>
Stack& arrange(Node& node, float spacing, Insets padding) {
    auto& layout = node.add<Stack>();
    layout.spacing = spacing;
    layout.padding = padding;
    return layout;
}

// One LayoutItem per node holds the rules, so fixedHeight(grow(node), h) sets two fields of the
// same item.
LayoutItem::Rules& rulesOf(Node& node) {
    return node.getOrAdd<LayoutItem>().rules;
}

void edgeShade(ScrollView& view, EdgeScroll::EdgePosition position) {
    const bool top = position == EdgeScroll::EdgePosition::TopCenter;
    Node& edge = view.node().addChild("edge").band(top ? anchor::top : anchor::bottom, 0, 0);
    // One picture serves both edges: a y scale of -1 turns it upside down for the bottom.
    Node& shade = edge.addChild("Item").band(anchor::top, 0, gap).setScale({1, top ? 1.f : -1.f});
    // The shade is decoration; as a raycast target it could take touches meant for the content.
    shade.add<Image>(Sprite::load("Art/edge")).raycastTarget = false;

    auto& indicator = edge.add<EdgeScroll>();
    indicator.scroll = view;
    indicator.Item = shade;
    indicator.edgeposition = position;
}

} // namespace

VerticalLayout& stack(Node& node, float spacing, Insets padding) {
    return arrange<VerticalLayout>(node, spacing, padding);
}

HorizontalLayout& line(Node& node, float spacing, Insets padding) {
    return arrange<HorizontalLayout>(node, spacing, padding);
}

Node& column(Node& parent, float spacing, Insets padding) {
    return stack(parent.addChild("column"), spacing, padding).node();
}

Node& row(Node& parent, float spacing, Insets padding) {
    return line(parent.addChild("row"), spacing, padding).node();
}

Node& grow(Node& node, float share) {
    rulesOf(node).grow = share;
    return node;
}

Node& spacer(Node& parent, float share) {
    return grow(parent.addChild("spacer"), share);
}

Node& fixedWidth(Node& node, float width) {
    rulesOf(node).width = width;
    return node;
}

Node& fixedHeight(Node& node, float height) {
    rulesOf(node).height = height;
    return node;
}

Node& floating(Node& node) {
    rulesOf(node).ignored = true;
    return node;
}

Node& safeColumn(Node& parent) {
    Node& safe = parent.addChild("safe").stretch().setMaxWidth(columnWidth);
    safe.tag = safeAreaTag;
    return safe;
}

ScrollView& scrollArea(Node& parent, const std::string& name) {
    ScrollView& view = ScrollView::addTo(parent.addChild(name).stretch());
    edgeShade(view, EdgeScroll::EdgePosition::TopCenter);
    edgeShade(view, EdgeScroll::EdgePosition::BottomCenter);
    return view;
}

ScrollView& scrollColumn(Node& parent, const std::string& name, float spacing) {
    ScrollView& view = scrollArea(parent, name);
    // fitHeight lets the content take its height from its rows, which gives the view its distance
    // to scroll.
    stack(*view.content, spacing, {margin, 8, margin, gap}).fitHeight = true;
    return view;
}

} // namespace lt::style
