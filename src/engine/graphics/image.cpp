/*
 * Draws a sprite or plain colour over a node's rectangle: as one quad, as nine slices or as tiles.
 * The draw method works out the area on the screen and picks one of these ways. Each way first
 * gives the painter a picture at a suitable resolution, then sends its quads through croppedQuad,
 * which cuts them to the filled part.
 */
#include "engine/graphics/image.h"

#include "engine/graphics/painter.h"

#include <array>

namespace lt {
namespace {

/// Draws what lies inside `window` of a quad.
void croppedQuad(Painter& painter, const Rect& area, const Rect& uv, const Rect& window, Color color) {
    const Rect shown = area.intersection(window);
    if (shown.empty())
        return;
    const Vec2 perUnit{uv.width() / area.width(), uv.height() / area.height()};
    const auto uvAt = [&](float x, float y) {
        // Picture coordinates run down from the top while y runs up, so the height is measured
        // from the area's upper edge. The clamp below keeps rounding errors from reaching outside
        // the picture.
        const Vec2 point = uv.min + Vec2{x - area.min.x, area.max.y - y} * perUnit;
        return Vec2{std::clamp(point.x, 0.f, 1.f), std::clamp(point.y, 0.f, 1.f)};
    };
    painter.quad(shown, {uvAt(shown.min.x, shown.max.y), uvAt(shown.max.x, shown.min.y)}, color);
}

Rect fittedInto(const Rect& area, Vec2 size) {
    // A 50 x 50 sprite in a 200 x 100 area gets the smaller factor, 2, and so covers 100 x 100
    // around the centre.
    const Vec2 half = size * (std::min(area.width() / size.x, area.height() / size.y) / 2);
    return {area.center() - half, area.center() + half};
}

/// Edges on pixel borders are sharp. A hairline keeps one thickness wherever it stands, and never vanishes.
Rect onPixels(const Painter& painter, const Rect& area) {
    Rect snapped{painter.snapped(area.min), painter.snapped(area.max)};
    const Vec2 scale = painter.frame().toWorld.scale();
    const Vec2 pixels = area.size() * scale;
    constexpr float hairline = 4;
    // Snapping both edges separately could make a line of 1.3 pixels one or two pixels thick,
    // depending on its place. Here the thickness is rounded by itself, to at least one pixel, and
    // divided by the scale to return to the node's units.
    if (pixels.x < hairline)
        snapped.max.x = snapped.min.x + std::max(std::round(pixels.x), 1.f) / scale.x;
    if (pixels.y < hairline)
        snapped.max.y = snapped.min.y + std::max(std::round(pixels.y), 1.f) / scale.y;
    return snapped;
}

} // namespace

Image::Image(Sprite sprite, Color color, Mode mode) : _sprite(std::move(sprite)), _mode(mode) {
    _color = color;
}

void Image::setSprite(const Sprite& sprite) {
    // The old resolution belongs to another picture; forgetting it makes the next draw choose
    // afresh instead of stretching.
    if (sprite.picture != _sprite.picture)
        forgetResolution();
    change(_sprite, sprite);
}

Rect Image::filledArea(const Rect& area) const {
    Rect filled = area;
    // At 0.25 from the left, a width of 200 misses 150 and keeps its first 50. The result serves
    // as a window, so the picture is cut and not squeezed.
    const Vec2 missing = area.size() * (1 - _fillAmount);
    switch (_fillFrom) {
    case FillFrom::left: filled.max.x -= missing.x; break;
    case FillFrom::right: filled.min.x += missing.x; break;
    case FillFrom::bottom: filled.max.y -= missing.y; break;
    case FillFrom::top: filled.min.y += missing.y; break;
    }
    return filled;
}

void Image::usePicture(Painter& painter, Vec2 spriteSize) {
    if (!_sprite) {
        painter.usePicture(nullptr, {});
        return;
    }
    // A small picture stretched over the screen is a glow or a shade, and does not need the screen's resolution.
    constexpr float largestStretch = 400;
    const Vec2 natural = _sprite.size();
    // A sprite 64 units wide stretched over 1000 asks for 400, one 600 wide for 600. Dividing by
    // the region gives the size of the whole picture: if the sprite is half of it, twice as much
    // is needed.
    const Vec2 size{std::min(spriteSize.x, std::max(natural.x, largestStretch)) / _sprite.region.width(),
                    std::min(spriteSize.y, std::max(natural.y, largestStretch)) / _sprite.region.height()};
    painter.usePicture(_sprite.picture, resolution(painter, size * painter.frame().toWorld.scale()));
}

void Image::draw(Painter& painter) {
    const Rect& own = painter.frame().rect;
    if (own.empty() || _color.a <= 0 || _fillAmount <= 0)
        return;
    const Insets& bleed = _sprite.bleed;
    // The bleed lets the sprite reach beyond the node's rectangle on each side.
    const Rect rect{own.min - Vec2{bleed.left, bleed.bottom}, own.max + Vec2{bleed.right, bleed.top}};
    const Rect area = onPixels(painter, _sprite && _mode == Mode::fitted ? fittedInto(rect, _sprite.size()) : rect);
    if (_sprite && _mode == Mode::tiled) {
        drawTiled(painter, area);
    } else if (_sprite && _mode == Mode::stretched && _sprite.border != Insets{}) {
        drawSliced(painter, area);
    } else {
        usePicture(painter, area.size());
        croppedQuad(painter, area, _sprite.region, filledArea(area), _color);
    }
}

void Image::drawSliced(Painter& painter, const Rect& area) {
    const Insets& border = _sprite.border;
    const Rect& uv = _sprite.region;
    // Corners that do not fit shrink together, and stay round.
    const auto fit = [](float room, float needed) { return needed > room ? room / needed : 1; };
    // Borders of 30 + 30 in a width of 40 give 40 / 60, so each becomes 20 wide and the middle
    // column is empty. Both axes share the smaller factor, which keeps the corners' proportions.
    const float shrink = std::min(fit(area.width(), border.total().x), fit(area.height(), border.total().y));
    // Asks for the sprite's own size and not the area's, because the corners are drawn at that
    // size or smaller.
    usePicture(painter, _sprite.size());

    const Vec2 perUnit{uv.width() / _sprite.size().x, uv.height() / _sprite.size().y};
    const std::array xs{area.min.x, area.min.x + border.left * shrink, area.max.x - border.right * shrink, area.max.x};
    // Listed from the top down to match vs, so a slice's lower edge is at row + 1.
    const std::array ys{area.max.y, area.max.y - border.top * shrink, area.min.y + border.bottom * shrink, area.min.y};
    const std::array us{uv.min.x, uv.min.x + border.left * perUnit.x, uv.max.x - border.right * perUnit.x, uv.max.x};
    const std::array vs{uv.min.y, uv.min.y + border.top * perUnit.y, uv.max.y - border.bottom * perUnit.y, uv.max.y};
    const Rect window = filledArea(area);
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column)
            croppedQuad(painter, {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}},
                        {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, window, _color);
}

void Image::drawTiled(Painter& painter, const Rect& area) {
    const Vec2 tile = tileSize();
    usePicture(painter, tile);
    // Only the fraction of the offset matters: 2.25 and -0.75 both start a quarter tile before the
    // corner. The first tile therefore covers the corner, and the window trims what sticks out.
    const Vec2 first = area.min - tile * (_tileOffset - Vec2{std::floor(_tileOffset.x), std::floor(_tileOffset.y)});
    const Rect window = filledArea(area);
    // Neighbouring tiles compute their common edge from the same index, so no gap opens and
    // rounding errors do not add up.
    const auto corner = [&](int column, int row) { return first + Vec2{tile.x * column, tile.y * row}; };
    for (int row = 0; corner(0, row).y < window.max.y; ++row)
        for (int column = 0; corner(column, 0).x < window.max.x; ++column)
            croppedQuad(painter, {corner(column, row), corner(column + 1, row + 1)}, _sprite.region, window, _color);
}

} // namespace lt
