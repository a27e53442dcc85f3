// The real window and main loop around a scene in which nothing moves.
#include "crowd.h"
#include "device/window/desktop_platform.h"
#include "device/window/main_loop.h"
#include "device/window/window.h"

#include <cstdio>

int main() try {
    lt::Window window({.size = lt::Vec2i{720, 1280}});
    lt::DesktopPlatform platform(window);
    lt::Crowd crowd(platform, window.pixelSize());
    lt::runMainLoop(window, platform, crowd.scene);
} catch (const std::exception& error) {
    std::fprintf(stderr, "still_window: %s\n", error.what());
    return 1;
}
