// Linked into the sanitized programs that draw, so that the leak check reports our leaks only.
#include <cstdlib>

/// Fontconfig links its patterns by offsets, which the check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

/// The software OpenGL driver loads LLVM, whose thread-local variables the C library then keeps in blocks that it
/// allocates with malloc. The check's own guess at such a block's bounds dates from an older C library: when the
/// block happens to start 16 bytes past a page boundary, it reads the allocator's chunk header as the bounds, and the
/// tracer crashes on them at exit ("Tracer caught signal 11"). Without that guess the blocks are still scanned, as
/// ordinary heap blocks that the thread's table of thread-local blocks points to.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

/// Keeps the graphics drivers loaded: unloading them would turn all that their globals hold into leaks.
extern "C" int dlclose(void*) {
    return 0;
}

namespace {

/// The software OpenGL driver otherwise starts worker threads for each core with every context, which only slows the
/// small pictures of the tests down (a run of the driver took 3.2 s with them and 2.5 s without, on 15 cores).
[[gnu::constructor]] void drawOnTheCallingThread() {
    setenv("LP_NUM_THREADS", "0", 0);
}

} // namespace
