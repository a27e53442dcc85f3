// Preloaded into a program, it prints a line once the first frame is presented, and a form feed on standard error for
// each frame.
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    [[maybe_unused]] static const int announced = dprintf(STDOUT_FILENO, "first frame\n");
    std::fputc('\f', stderr);
}
