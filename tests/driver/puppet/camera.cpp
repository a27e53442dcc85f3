#include "driver/puppet/camera.h"

#include "device/window/renderer.h"
#include "device/window/window.h"
#include "engine/scene/scene.h"

namespace lt {

Camera::Camera() = default;

Camera::~Camera() = default;

Bitmap Camera::shoot() {
    if (const Vec2 size = scene().screenSize(); !_window || _window->pixelSize() != size) {
        _window.reset();
        _window = std::make_unique<Window>(
            Window::Options{.size = Vec2i{static_cast<int>(size.x), static_cast<int>(size.y)}, .offscreen = true});
    }
    scene().updateLayout();
    DrawList list;
    // A picture takes its exact resolution once it has been drawn twice at one size.
    for (int pass = 0; pass < 3; ++pass)
        scene().draw(list);
    _window->renderer().draw(list);
    return _window->renderer().capture();
}

} // namespace lt
