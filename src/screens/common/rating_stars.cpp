/*
 * Draws a rating as two equal rows of stars, empty ones below and full ones above, where the upper
 * row is cut off at the width of its clipping parent.
 */
#include "screens/common/common.h"
#include "screens/style.h"
#include "ui/widgets/rating_star_controller.h"

namespace lt {

namespace {

constexpr int starCount = 5;

void addStars(Node& row, const std::string& art, float size) {
    for (int i = 0; i < starCount; ++i)
        style::picture(row, "star", Sprite::load(art), size)
            .node()
            .pin(anchor::left, {size * static_cast<float>(i), 0}, {size, size});
}

} // namespace

Template<ratingstarcontroller> ratingStarsTemplate(float starSize) {
    const Vec2 size{starSize * starCount, starSize};
    return {"stars", size, [=](Node& node) -> ratingstarcontroller& {
                auto& bar = node.add<ratingstarcontroller>();
                bar.mask = node.addChild("mask").setSizeDelta(size);
                addStars(*bar.mask, "Art/star_empty", starSize);
                // Pinned at its left edge with no width, so no full star shows at first. With
                // stars of 60, a width of 150 would uncover two and a half.
                bar.fill = bar.mask->addChild("fill").pin(anchor::left, {}, {0, starSize}).setClipsChildren(true);
                addStars(*bar.fill, "Art/star", starSize);
                return bar;
            }};
}

} // namespace lt
