/*
 * Places children one after another, down or across a node, and reports the size they need. share
 * splits the length along the axis, and both measuring and arrange go through it. Children that
 * grow count as nothing while measuring and take up what is left while arranging. No result is
 * kept between calls, so every pass measures the children afresh.
 */
#include "engine/layout/stack_layout.h"

#include <numeric>

namespace lt {
namespace {

float sum(const std::vector<float>& lengths) {
    return std::reduce(lengths.begin(), lengths.end());
}

} // namespace

// Growing children start from 0, not from their own length, and split the spare room by weight.
// With room 100, spacing 10 and three children, one 30 long, one with grow 1 and one with grow 3,
// the gaps take 20, spare is 50 and the lengths become 30, 12.5 and 37.5.
std::vector<float> StackLayout::share(const std::vector<Node*>& children, float room,
                                      const std::function<float(const Node&)>& ownLength) const {
    std::vector<float> lengths;
    std::vector<float> growth;
    for (const Node* child : children) {
        growth.push_back(layoutRules(*child).grow);
        lengths.push_back(growth.back() > 0 ? 0 : ownLength(*child));
    }
    // When the other children already overfill the room, spare is 0: growing ones get no length
    // and the rest are not shrunk.
    const float spare = std::max(room - gaps(children.size()) - sum(lengths), 0.f);
    if (const float shares = sum(growth); shares > 0)
        for (size_t i = 0; i < lengths.size(); ++i)
            lengths[i] += spare * growth[i] / shares;
    return lengths;
}

// The cap by room and maxWidth holds in both modes, so even a width given by the child's rules
// cannot exceed them.
float VerticalLayout::widthOf(const Node& child, float width) const {
    const float room = width - padding.total().x;
    return std::min(stretch ? layoutRules(child).width.value_or(room) : preferredWidth(child),
                    std::min(room, child.placement().maxWidth));
}

float VerticalLayout::neededWidth() const {
    float widest = 0;
    for (const Node* child : items())
        widest = std::max(widest, preferredWidth(*child));
    return widest + padding.total().x;
}

float VerticalLayout::neededHeight(float width) const {
    const auto children = items();
    // A room of 0 leaves nothing to spare as long as spacing is not negative. Heights are taken at
    // the width that arrange will give, because they may depend on it.
    return sum(share(children, 0, [&](const Node& child) { return preferredHeight(child, widthOf(child, width)); })) +
           gaps(children.size()) + padding.total().y;
}

void VerticalLayout::arrange(Vec2 size) {
    const auto children = items();
    const auto heights = share(children, size.y - padding.total().y,
                               [&](const Node& child) { return preferredHeight(child, widthOf(child, size.x)); });
    float y = startOffset({0, sum(heights) + gaps(children.size())}, size).y;
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 childSize{widthOf(*children[i], size.x), heights[i]};
        put(*children[i], {startOffset(childSize, size).x, y}, childSize);
        y += heights[i] + spacing;
    }
}

std::vector<float> HorizontalLayout::widths(const std::vector<Node*>& children, float width) const {
    return share(children, width - padding.total().x, preferredWidth);
}

float HorizontalLayout::neededWidth() const {
    const auto children = items();
    return sum(widths(children, 0)) + gaps(children.size()) + padding.total().x;
}

float HorizontalLayout::neededHeight(float width) const {
    const auto children = items();
    const auto lengths = widths(children, width);
    float tallest = 0;
    for (size_t i = 0; i < children.size(); ++i)
        tallest = std::max(tallest, preferredHeight(*children[i], lengths[i]));
    return tallest + padding.total().y;
}

void HorizontalLayout::arrange(Vec2 size) {
    const auto children = items();
    const auto lengths = widths(children, size.x);
    float x = startOffset({sum(lengths) + gaps(children.size()), 0}, size).x;
    for (size_t i = 0; i < children.size(); ++i) {
        Node& child = *children[i];
        // Without stretch the height is measured at the width just shared out, which for a growing
        // child differs from its preferred width.
        const float height = stretch ? layoutRules(child).height.value_or(size.y - padding.total().y)
                                     : preferredHeight(child, lengths[i]);
        put(child, {x, startOffset({0, height}, size).y}, {lengths[i], height});
        x += lengths[i] + spacing;
    }
}

} // namespace lt
