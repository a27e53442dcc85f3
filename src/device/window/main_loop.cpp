/*
 * Runs the scene frame by frame: a step tells it the time passed, feeds it the waiting events and
 * fits it to the window, then the frame is drawn if anything calls for it, and the thread sleeps
 * until the next is due. A request to quit ends the loop after the step that meets it, with no
 * further drawing.
 */
#include "device/window/main_loop.h"

#include "device/window/desktop_platform.h"
#include "device/window/event_translator.h"
#include "device/window/renderer.h"
#include "device/window/sdl.h"
#include "device/window/window.h"
#include "engine/scene/scene.h"

#include <chrono>
#include <thread>

namespace lt {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

class MainLoop {
public:
    MainLoop(Window& window, const DesktopPlatform& platform, Scene& scene)
        : _window(window), _platform(platform), _scene(scene), _translator(window, scene) {}

    void run() {
        for (step(); !_quit; step()) {
            draw();
            sleep();
        }
        _scene.quitting();
    }

private:
    void step() {
        // Measured from start to start, so the time spent drawing and sleeping is included.
        const Clock::time_point previous = std::exchange(_frameStart, Clock::now());
        _scene.beginFrame(Seconds(_frameStart - previous).count());
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // Compared once all events are handled, so a burst of size changes costs one resize.
        if (_window.pixelSize() != _scene.screenSize())
            _scene.resize(_window.pixelSize());
        _scene.endFrame();
    }

    void handle(const SDL_Event& event) {
        const bool reset = event.type == SDL_RENDER_DEVICE_RESET;
        if (reset)
            _window.renderer().reset();
        // After a reset or an exposure the window must be drawn again, even if the scene has not
        // changed.
        _exposed |= reset || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);
        _quit |= event.type == SDL_QUIT;
        _translator.handle(event);
    }

    void draw() {
        // An exposure met while the window is hidden stays noted, and is drawn once it is visible.
        if (!_window.visible() || !(_exposed || _scene.needsDrawing()))
            return;
        _exposed = false;
        _scene.draw(_list);
        _window.renderer().draw(_list);
        _window.renderer().present();
    }

    void sleep() const {
        // An hour is 3600000 milliseconds, which fits the int that SDL takes.
        constexpr double longest = 3600;
        const Seconds due(std::min(_scene.secondsUntilNextFrame().value_or(longest), longest));
        // No event shortens this first sleep, which holds the frame rate: at 60 frames it lasts
        // until 16.7 milliseconds after the frame began.
        std::this_thread::sleep_until(_frameStart + Seconds(1.0 / _platform.frameRate()));
        // Rounded up, since 0.4 milliseconds cut to 0 would run a frame too early. The null below
        // leaves the event in the queue for the next step.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_frameStart + due - Clock::now());
        if (left.count() > 0)
            SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
    }

    Window& _window;
    const DesktopPlatform& _platform;
    Scene& _scene;
    EventTranslator _translator;
    DrawList _list;
    Clock::time_point _frameStart = Clock::now();
    bool _exposed = false;
    bool _quit = false;
};

} // namespace

void runMainLoop(Window& window, const DesktopPlatform& platform, Scene& scene) {
    MainLoop(window, platform, scene).run();
}

void wakeMainLoop() {
    // Carries no data; its arrival alone ends the wait.
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

} // namespace lt
