/*
 * Measures nodes on behalf of layouts and places the children of a layout's node. `apply` first
 * fits the node to its children where asked, then lets the subclass arrange them in the resulting
 * size. Subclasses get the children from `items` and place them with `startOffset` and `put`,
 * which count y downwards.
 */
#include "engine/layout/layout.h"

#include "engine/graphics/label.h"

namespace lt {

LayoutItem::Rules layoutRules(const Node& node) {
    const auto* item = node.get<LayoutItem>();
    return item ? item->rules : LayoutItem::Rules{};
}

float preferredWidth(const Node& node) {
    if (const auto fixed = layoutRules(node).width)
        return *fixed;
    if (const Layout* layout = node.roles().layout)
        return layout->neededWidth();
    const auto* label = dynamic_cast<const Label*>(node.roles().graphic);
    return label ? label->preferredWidth() : node.size().x;
}

float preferredHeight(const Node& node, float width) {
    if (const auto fixed = layoutRules(node).height)
        return *fixed;
    if (const Layout* layout = node.roles().layout)
        return layout->neededHeight(width);
    const auto* label = dynamic_cast<const Label*>(node.roles().graphic);
    return label ? label->preferredHeight(width) : node.size().y;
}

void Layout::apply() {
    // Compared loosely: a size set through stretched anchors comes back rounded.
    constexpr float tolerance = 0.01f;
    if (const float width = fitWidth ? neededWidth() : node().size().x; std::abs(width - node().size().x) > tolerance)
        node().setWidth(width);
    // Follows the width, because the needed height depends on the width the node now has.
    if (const float height = fitHeight ? neededHeight(node().size().x) : node().size().y;
        std::abs(height - node().size().y) > tolerance)
        node().setHeight(height);
    arrange(node().size());
}

std::vector<Node*> Layout::items() const {
    std::vector<Node*> nodes;
    for (const auto& child : node().children())
        if (child->activeSelf() && !child->dying() && !layoutRules(*child).ignored)
            nodes.push_back(child.get());
    return nodes;
}

Vec2 Layout::startOffset(Vec2 block, Vec2 size) const {
    // Alignment counts y upwards and offsets downwards, hence `1 - alignment.y`. A block 100 high
    // in 300 without padding starts 100 down at 0.5, and 0 down at 1.
    return Vec2{padding.left, padding.top} + (size - padding.total() - block) * Vec2{alignment.x, 1 - alignment.y};
}

void Layout::put(Node& child, Vec2 offset, Vec2 size) {
    // Anchored positions count y upwards from the parent's upper left and refer to the pivot. A
    // 100 by 50 child at offset (10, 20) has its lower left at (10, -70), and a centred pivot puts
    // its position at (60, -45).
    const Vec2 lowerLeft{offset.x, -offset.y - size.y};
    child.setAnchors(anchor::topLeft, anchor::topLeft).setSizeDelta(size);
    child.setAnchoredPosition(lowerLeft + size * child.placement().pivot);
}

} // namespace lt
