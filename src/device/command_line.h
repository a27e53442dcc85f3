#pragma once

#include "base/geometry.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace lt {

struct LaunchOptions {
    std::filesystem::path data;
    std::optional<std::filesystem::path> settings;
    std::optional<Vec2i> size;
    bool fullscreen = false;
    bool verbose = false; ///< the terminal shows every line of the log, not only the warnings
};

/// "720x1280"; nothing for anything else, and for a size that no screen has.
std::optional<Vec2i> parseScreenSize(std::string_view text);

/// A program that runs the game, and takes its options.
struct Program {
    std::string name;
    std::string description;
    std::function<void(CLI::App&)> addOptions; ///< optional
    std::function<void(const LaunchOptions&)> run;
    std::string footer; ///< optional; the last lines of --help

    /// Gives the exit code. A bad option or an exception ends in one line on standard error.
    // NOLINTNEXTLINE(bugprone-exception-escape): not the entry point; only CLI11 and the report run outside the try
    int main(int argc, char** argv) const;
};

} // namespace lt
