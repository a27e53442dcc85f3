/*
 * Makes sprites from the pictures of the art device, and cuts cells out of a sheet by narrowing
 * the region while the picture stays shared.
 */
#include "engine/graphics/sprite.h"

#include "engine/devices/art.h"
#include "engine/devices/devices.h"

namespace lt {

Sprite Sprite::load(const std::string& name, Insets border) {
    return {.picture = devices().art.asset(name), .border = border};
}

Sprite Sprite::fromMarkup(const std::string& svg, Insets border) {
    return {.picture = devices().art.markup(svg), .border = border};
}

Sprite Sprite::icon(const std::string& name) {
    return {.picture = devices().art.icon(name)};
}

Vec2 Sprite::size() const {
    return picture ? picture->size() * region.size() : Vec2{};
}

Sprite Sprite::frame(int index, Vec2i grid) const {
    // With 4 columns, index 6 is column 2 of row 1. Cells divide the present region, so a frame
    // can itself be divided.
    const int row = index / grid.x;
    const Vec2 cell{region.width() / grid.x, region.height() / grid.y};
    const Vec2 corner = region.min + Vec2{cell.x * (index % grid.x), cell.y * row};
    return {picture, {corner, corner + cell}, border};
}

} // namespace lt
