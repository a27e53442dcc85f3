// Linked into the sanitized programs that draw, so that the leak check reports our leaks only.
#include <cstdlib>

/// Fontconfig links its patterns by offsets, which the check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps the graphics drivers loaded: unloading them would turn all that their globals hold into leaks.
extern "C" int dlclose(void*) {
    return 0;
}

namespace {

/// The leak check at exit stops every thread to read it, and under load its tracer has crashed on the worker threads
/// of the software OpenGL driver. Drawing on the calling thread alone leaves it none to trip on.
[[gnu::constructor]] void drawOnTheCallingThread() {
    setenv("LP_NUM_THREADS", "0", 0);
}

} // namespace
