#pragma once

#include "screens/style.h"

// What the cells and their markers have in common, in the units of the board before it is fitted.
namespace lt::style {

inline constexpr Vec2 cellSize{100, 100};
inline constexpr TextStyle cellText{
    .fontSize = 52, .weight = FontWeight::bold, .color = ink, .overflow = Overflow::spill};

/// An image over all of a new child, which lets the pointer through.
inline Image& overlay(Node& parent, const std::string& name, const Sprite& sprite, Color color = paper) {
    auto& image = parent.addChild(name).stretch().add<Image>(sprite, color);
    image.raycastTarget = false;
    return image;
}

} // namespace lt::style
