/*
 * Draws the rounded surfaces as SVG markup and puts them on nodes as tinted images. The sprite
 * makers compose squares and soft drops into one small picture, and sliced cuts it so that only
 * the straight middle stretches; one sprite thus fits a node of another size without bending its
 * corners. Card and plate add such an image to a node, picture and icon add a child, and backdrop
 * lays a tiled pattern over a coloured ground.
 */
#include "screens/style.h"

#include "ui/effects/auto_tiled.h"
#include "ui/themes/theme_followers.h"

#include <fmt/core.h>

namespace lt::style {
namespace {

/// The straight piece between the corners, which nine-slicing stretches.
constexpr float middle = 4;

/// A rounded square, `inset` inside the node's own edge, which lies `bleed` inside the picture's.
std::string square(float cornerRadius, const Insets& bleed, float inset, const std::string& paint) {
    // Both side and radius shrink with the inset, which keeps the two outlines parallel. For
    // radius 20, inset 0 gives side 44 and inset 3 gives side 38 with radius 17. The inset must
    // not exceed the radius, or the corner turns negative.
    const float side = 2 * (cornerRadius - inset) + middle;
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", bleed.left + inset,
                       bleed.top + inset, side, side, cornerRadius - inset, paint);
}

Sprite sliced(float cornerRadius, const Insets& bleed, const std::string& shapes) {
    // For radius 20 and a bleed of {2, 2, 2, 8} the picture is 48 by 54. The borders take 22 + 22
    // across and 22 + 28 down, so 4 is left to stretch each way.
    const Vec2 size = bleed.total() + Vec2{1, 1} * (2 * cornerRadius + middle);
    Sprite sprite = Sprite::fromMarkup(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", size.x, size.y,
                    shapes),
        {bleed.left + cornerRadius, bleed.top + cornerRadius, bleed.right + cornerRadius, bleed.bottom + cornerRadius});
    // Tells the sprite how much of the picture lies outside the node, so the drop hangs below the
    // card and does not eat into its size.
    sprite.bleed = bleed;
    return sprite;
}

/// Three faint copies of the square, lowered by one, two and three steps: a soft drop below it.
std::string softDrop(float cornerRadius, const Insets& bleed, int step, float opacity) {
    std::string shapes;
    // The copies overlap into steps: with step 2, all three cover the first 2 below the square,
    // two reach 4 and one reaches 6. They name no fill, which SVG takes as black. The bottom bleed
    // must be at least three steps, or the picture's edge cuts the drop off.
    for (const int drop : {3 * step, 2 * step, step})
        shapes += square(cornerRadius, bleed, 0,
                         fmt::format(R"svg(fill-opacity="{}" transform="translate(0 {})")svg", opacity, drop));
    return shapes;
}

} // namespace

Sprite cardSprite(float cornerRadius) {
    constexpr float outline = 3;
    constexpr Insets bleed{2, 2, 2, 8};
    std::string shapes = softDrop(cornerRadius, bleed, 2, 0.07f);
    // The smaller white square leaves a dark outline 3 wide. A tint colours the white face fully
    // and barely changes the outline.
    shapes +=
        square(cornerRadius, bleed, 0, R"(fill="#323232")") + square(cornerRadius, bleed, outline, R"(fill="#fff")");
    return sliced(cornerRadius, bleed, shapes);
}

Sprite slateSprite(float cornerRadius) {
    constexpr float rim = 3;
    constexpr Insets bleed{4, 4, 4, 14};
    // The lowest copy drops by 12 and stays within the bottom bleed of 14.
    std::string shapes = softDrop(cornerRadius, bleed, 4, 0.1f);
    // A tint shows fully on the white rim and only faintly on the dark body.
    shapes += square(cornerRadius, bleed, 0, R"(fill="#fff")") + square(cornerRadius, bleed, rim, R"(fill="#2b2f36")");
    return sliced(cornerRadius, bleed, shapes);
}

Sprite plateSprite(float cornerRadius) {
    return sliced(cornerRadius, {}, square(cornerRadius, {}, 0, R"(fill="#fff")"));
}

Sprite ringSprite(float cornerRadius, float thickness) {
    const std::string paint = fmt::format(R"(fill="none" stroke="#fff" stroke-width="{}")", thickness);
    // SVG centres a stroke on its path, so half the thickness as inset puts the ring's outer edge
    // on the node's edge. With thickness 4 the path lies 2 inside and the stroke covers 0 to 4.
    return sliced(cornerRadius, {}, square(cornerRadius, {}, thickness / 2, paint));
}

Image& card(Node& node, Color color, float cornerRadius) {
    return node.add<Image>(cardSprite(cornerRadius), color);
}

Image& plate(Node& node, Color color, float cornerRadius) {
    return node.add<Image>(plateSprite(cornerRadius), color);
}

Image& picture(Node& parent, const std::string& name, const Sprite& sprite, float size, Color color) {
    auto& image = parent.addChild(name).setSizeDelta({size, size}).add<Image>(sprite, color, Image::Mode::fitted);
    // A press on the picture goes through to the button or field that it lies on.
    image.raycastTarget = false;
    return image;
}

Image& icon(Node& parent, const std::string& glyph, float size, Color color) {
    return picture(parent, "icon", Sprite::icon(glyph), size, color);
}

// Returns the image of the tiles, not that of the ground below them.
Image& backdrop(Node& node) {
    Node& ground = node.addChild("backdrop").stretch();
    ground.add<Image>();
    ground.add<DinamicBGColor>();
    auto& tiles =
        ground.addChild("subtiled").stretch().add<Image>(Sprite::load("Art/tile"), colors::white, Image::Mode::tiled);
    tiles.node().add<AutoTiled>();
    return tiles;
}

} // namespace lt::style
