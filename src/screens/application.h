#pragma once

#include "engine/scene/scene.h"
#include "model/model_lifetime.h"

namespace lt {

/// The whole game: the model and the one scene that shows it. Lives inside an `Environment` and an `Installation`.
class Application {
public:
    Application(Devices devices, Vec2 screenSize);

    Scene& scene() { return _scene; }

private:
    ModelLifetime _model;
    Scene _scene;
};

} // namespace lt
