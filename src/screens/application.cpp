/*
 * Builds the scene's tree during construction, when the model, declared first, already exists.
 */
#include "screens/application.h"

#include "engine/scene/template.h"
#include "screens/scene.h"

namespace lt {

Application::Application(Devices devices, Vec2 screenSize) : _scene(devices, screenSize) {
    buildTogether([this] { buildScene(_scene.canvas()); });
}

} // namespace lt
