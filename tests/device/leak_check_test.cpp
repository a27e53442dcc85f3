#include "base/files.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace lt {
namespace {

constexpr std::uintptr_t page = 4096;
constexpr std::uintptr_t chunkHeader = 16;
/// The allocator's size class of a 24-byte block: its chunks follow one another at this distance.
constexpr std::uintptr_t chunk = 48;

/// Loads the module and makes its first thread-local block start 16 bytes past a page boundary: allocates blocks of
/// the same size until the next one falls there. Ends the process, with 0 if the leak check at exit passes.
[[noreturn]] void exitWithAThreadLocalBlockPastAPageBoundary() {
    void* module = dlopen((programFolder() / "libthread_local_module.so").c_str(), RTLD_NOW);
    if (!module)
        std::_Exit(2);
    const auto blockOfThisThread = reinterpret_cast<char* (*)()>(dlsym(module, "threadLocalBlockOfThisThread"));
    static std::array<void*, 100'000> kept; // not destroyed before the check at exit, unlike a vector
    for (void*& block : kept) {
        block = std::malloc(24);
        if ((reinterpret_cast<std::uintptr_t>(block) + chunk) % page == chunkHeader)
            break;
    }
    if (reinterpret_cast<std::uintptr_t>(blockOfThisThread()) % page != chunkHeader)
        std::_Exit(3); // the allocator placed it elsewhere, which would prove nothing
    std::exit(0);
}

TEST(LeakCheck, SurvivesAThreadLocalBlockThatStartsJustPastAPage) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only the sanitized build checks for leaks";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWithAThreadLocalBlockPastAPageBoundary(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace lt
