#pragma once

namespace lt {

class DesktopPlatform;
class Scene;
class Window;

/// Runs the scene until the window is closed, or SIGINT or SIGTERM comes, and then raises its `quitting`. Frames come
/// no faster than the platform's frame rate, and while nothing is due the loop sleeps until an event.
void runMainLoop(Window& window, const DesktopPlatform& platform, Scene& scene);

/// Makes the loop run a frame soon. Safe on any thread while a window exists.
void wakeMainLoop();

} // namespace lt
