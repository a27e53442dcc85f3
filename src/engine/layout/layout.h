#pragma once

#include "engine/scene/node.h"

namespace lt {

/// Overrides how a layout treats its node. Set it up when building; after a later change call `Node::markChanged`.
class LayoutItem : public Component {
public:
    struct Rules {
        std::optional<float> width;
        std::optional<float> height;
        /// Above 0: shares what the other children leave along a stack's axis, in this proportion.
        float grow = 0;
        /// The layout leaves the node where its anchors put it.
        bool ignored = false;
    };

    LayoutItem() = default;
    explicit LayoutItem(Rules given) : rules(given) {}

    Rules rules;
};

/// Those of the node's `LayoutItem`, or the defaults.
LayoutItem::Rules layoutRules(const Node& node);

/// What a layout gives a child: its `LayoutItem`'s size, else what its own layout or its label needs, else the size
/// that it has.
float preferredWidth(const Node& node);
float preferredHeight(const Node& node, float width);

/// Places the active children of its node, at the end of every frame in which something changed. It sets their
/// anchors, position and size, and leaves their pivot, scale and rotation. One to a node.
class Layout : public Component {
public:
    /// The node itself takes the size that its children need, as the content of a scroll view does.
    bool fitWidth = false;
    bool fitHeight = false;
    Insets padding;
    /// Where the children stand in room that they do not fill: one of `anchor`.
    Vec2 alignment = anchor::topLeft;

    virtual float neededWidth() const = 0;
    virtual float neededHeight(float width) const = 0;
    void apply();

protected:
    virtual void arrange(Vec2 size) = 0;

    std::vector<Node*> items() const;
    /// Where a block of that size begins, from the node's upper left with y pointing down.
    Vec2 startOffset(Vec2 block, Vec2 size) const;
    /// `offset` is the child's upper left corner, counted in the same way.
    static void put(Node& child, Vec2 offset, Vec2 size);
};

} // namespace lt
