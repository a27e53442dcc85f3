/*
 * Shifts the tile pattern once at the start and again whenever the scene is resized; without an
 * image and sprite at the start it logs a line and never listens.
 */
#include "ui/effects/auto_tiled.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "text/language.h"

namespace lt {

namespace {

// In fractions of a tile: a length of 250 with tiles of 100 holds 2.5 tiles, and (3 - 2.5) / 2
// gives 0.25. An exact fit gives 0.
float centringOffset(float length, float tile) {
    const float tiles = length / tile;
    return (std::ceil(tiles) - tiles) / 2;
}

} // namespace

void AutoTiled::start() {
    m_image = node().get<Image>();
    if (!m_image || !m_image->sprite()) {
        logLine(Language::localization({"нет материала!!!", "no material!!!"}));
        return;
    }
    centre();
    listen(scene().resized, [this] { centre(); });
}

void AutoTiled::centre() {
    const Vec2 size = node().size();
    const Vec2 tile = m_image->tileSize();
    m_image->setTileOffset({centringOffset(size.x, tile.x), centringOffset(size.y, tile.y)});
}

} // namespace lt
