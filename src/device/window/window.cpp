/*
 * Starts SDL's video system, opens the window hidden, gives it a renderer and only then shows it.
 * The members are declared in that order, so they go in reverse: renderer, window, and SDL_Quit
 * last. The coordinate conversions take their ratio afresh from the current sizes on each call, so
 * they hold after a resize too.
 */
#include "device/window/window.h"

#include "device/window/renderer.h"
#include "device/window/sdl.h"

namespace lt {
namespace {

/// Left to itself, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
std::string displayDrivers() {
    // SDL tries the names from left to right. With both variables set the list is
    // "x11,wayland,KMSDRM"; with neither, KMSDRM alone.
    std::string drivers;
    if (SDL_getenv("DISPLAY"))
        drivers += "x11,";
    if (SDL_getenv("WAYLAND_DISPLAY"))
        drivers += "wayland,";
    return drivers + "KMSDRM";
}

Vec2i sizeForDesktop() {
    constexpr int tallest = 1280;
    SDL_Rect desktop;
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    // The last term keeps the 9:16 width within the desktop. A usable area of 1920 by 1080 gives
    // min(1280, 972, 3413) = 972, and so a window of 546 by 972.
    const int height = known ? std::min({tallest, desktop.h * 9 / 10, desktop.w * 16 / 9}) : tallest;
    return {height * 9 / 16, height};
}

SDL_Window* createWindow(const Window::Options& options) {
    const Vec2i size = options.size.value_or(sizeForDesktop());
    // Hidden at first, because choosing a renderer may make SDL create the window anew.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow("Lettertrail", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window)
        throwSdlError("cannot open a window");
    // The minimum must not exceed the size asked for, or SDL would enlarge a window that was meant
    // to be smaller.
    SDL_SetWindowMinimumSize(window, std::min(size.x, 180), std::min(size.y, 320));
    return window;
}

} // namespace

Window::VideoSystem::VideoSystem(bool offscreen) {
    if (offscreen) {
        // The override priority beats even the SDL_VIDEODRIVER variable, to which the plain hint
        // in the other branch gives way.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers().c_str());
    }
    SDL_SetHint(SDL_HINT_APP_NAME, "Lettertrail");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Keeps SDL from also reporting a touch as a mouse event, or the mouse as a touch, so that one
    // tap arrives once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throwSdlError("there is no display to open a window on");
    // Starting the video system can switch text input on by itself.
    SDL_StopTextInput();
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(const Options& options)
    : _video(options.offscreen), _window(createWindow(options), SDL_DestroyWindow),
      _renderer(std::make_unique<Renderer>(_window.get())) {
    SDL_ShowWindow(_window.get());
}

Window::~Window() = default;

Vec2 Window::pixelSize() const {
    const Vec2i size = _renderer->size();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

bool Window::visible() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::setIcon(const Picture& icon) {
    constexpr int side = 128;
    Bitmap bitmap = icon.rasterize({side, side});
    unpremultiply(bitmap);
    // The surface borrows the bitmap's pixels, so the bitmap has to outlive it. SDL copies the
    // icon, and both may go when this returns.
    const Handle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(_window.get(), surface.get());
}

float Window::pixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    // A window 400 points wide with 800 pixels across gives 2. The lower bound of 1 avoids a
    // division by zero.
    return pixelSize().x / static_cast<float>(std::max(width, 1));
}

Vec2 Window::toPixels(Vec2 point) const {
    const Vec2 pixel = point * pixelsPerPoint();
    // At 2 pixels per point and a height of 1200 pixels, the point (10, 20) becomes the pixel (20,
    // 1160). `toPoints` flips before it divides, because the height is in pixels.
    return {pixel.x, pixelSize().y - pixel.y};
}

Vec2 Window::toPoints(Vec2 pixel) const {
    return Vec2{pixel.x, pixelSize().y - pixel.y} / pixelsPerPoint();
}

} // namespace lt
