#pragma once

#include "engine/devices/art.h"

namespace lt {

class Window;

/// Draws the current scene with the real renderer, into a window off screen that is opened for the first picture.
class Camera {
public:
    Camera();
    ~Camera();

    Bitmap shoot();

private:
    std::unique_ptr<Window> _window;
};

} // namespace lt
