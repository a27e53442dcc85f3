/*
 * Creates the scene first, then fills its canvas within one buildTogether call.
 */
#include "screens/game.h"

#include "engine/scene/template.h"
#include "screens/scene.h"

namespace lt {

Game::Game(Devices devices, Vec2 screenSize) : _scene(devices, screenSize) {
    buildTogether([this] { buildScene(_scene.canvas()); });
}

} // namespace lt
