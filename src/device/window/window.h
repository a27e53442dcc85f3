#pragma once

#include "base/geometry.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace lt {

class Picture;
class Renderer;

/// The application's one window, with SDL's video system around it.
class Window {
public:
    struct Options {
        std::optional<Vec2i> size; ///< without one: portrait, as tall as fits the desktop
        bool fullscreen = false;
        bool offscreen = false; ///< needs no display
    };

    /// Throws, naming the cause, when there is no display.
    explicit Window(const Options& options);
    ~Window();

    Renderer& renderer() const { return *_renderer; }
    Vec2 pixelSize() const;
    bool visible() const;
    void setIcon(const Picture& icon);

    /// Between the desktop's points, which count from the upper left, and our pixels from the lower left.
    Vec2 toPixels(Vec2 point) const;
    Vec2 toPoints(Vec2 pixel) const;

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    float pixelsPerPoint() const;

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace lt
