#pragma once

#include "engine/layout/layout.h"

namespace lt {

/// Children one after another, each as long as it prefers unless it grows.
class StackLayout : public Layout {
public:
    float spacing = 0;
    /// Across the axis the children fill the node, except those whose `LayoutItem` gives that size.
    bool stretch;

protected:
    explicit StackLayout(bool stretchByDefault) : stretch(stretchByDefault) {}

    /// The children's lengths along the axis: their own, and for those that grow a share of what is left of `room`.
    std::vector<float> share(const std::vector<Node*>& children, float room,
                             const std::function<float(const Node&)>& ownLength) const;
    float gaps(size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }
};

/// Top to bottom; stretches by default.
class VerticalLayout : public StackLayout {
public:
    VerticalLayout() : StackLayout(true) {}

    float neededWidth() const override;
    float neededHeight(float width) const override;

protected:
    void arrange(Vec2 size) override;

private:
    float widthOf(const Node& child, float width) const;
};

/// Left to right; by default the children keep their heights and are centred vertically.
class HorizontalLayout : public StackLayout {
public:
    HorizontalLayout() : StackLayout(false) { alignment = anchor::left; }

    float neededWidth() const override;
    float neededHeight(float width) const override;

protected:
    void arrange(Vec2 size) override;

private:
    std::vector<float> widths(const std::vector<Node*>& children, float width) const;
};

} // namespace lt
