#pragma once

#include "base/geometry.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace lt {

class Scene;
class Window;

/// Hands SDL's input and life-cycle events to a scene. Whichever of the mouse and the fingers goes down first is the
/// pointer until it lifts; the others are not heard.
class EventTranslator {
public:
    EventTranslator(const Window& window, Scene& scene) : _window(window), _scene(scene) {}

    void handle(const SDL_Event& event);

private:
    enum class Phase { down, move, up };
    /// A touch device and a finger on it.
    using PointerId = std::pair<std::int64_t, std::int64_t>;

    void pointer(PointerId id, Phase phase, Vec2 position);
    void mouse(Phase phase, int x, int y);
    void finger(Phase phase, const SDL_Event& event);
    void key(const SDL_Event& event);
    void windowEvent(int kind);
    void setPaused(bool paused);

    const Window& _window;
    Scene& _scene;
    std::optional<PointerId> _down;
    bool _paused = false;
};

} // namespace lt
