/*
 * Turns a command line into launch options, runs the program with them and maps the outcome to an
 * exit code. Program::main registers the common options, lets the program add its own, parses, and
 * calls run. The parser writes straight into one LaunchOptions, so run sees the defaults wherever
 * an option was not given.
 */
#include "device/command_line.h"

#include "base/environment.h"
#include "base/log.h"
#include "base/memory.h"
#include "base/unicode.h"
#include "base/version.h"

#include <CLI/CLI.hpp>

namespace lt {
namespace {

constexpr int usageError = 2;

void addLaunchOptions(CLI::App& app, LaunchOptions& options) {
    const auto takeSize = [&options](const std::string& text) {
        options.size = parseScreenSize(text);
        if (!options.size)
            throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 100 to 8192, not " + text);
    };
    app.add_option("--data", options.data, "The folder for saves and settings")->type_name("DIR");
    app.add_option_function<std::string>(
           "--settings", [&options](const std::string& file) { options.settings = file; },
           "Overrides installation.json key by key")
        ->type_name("FILE");
    app.add_option_function<std::string>("--size", takeSize, "The window's size")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_flag("--verbose", options.verbose, "Show the whole log here, not only its warnings");
    app.set_version_flag("--version", applicationVersion());
}

} // namespace

std::optional<Vec2i> parseScreenSize(std::string_view text) {
    const std::vector<std::string> sides = split(text, "x");
    if (sides.size() != 2)
        return std::nullopt;
    // A side that is no number becomes 0 and so fails the lower bound. "720x1280" passes with 720
    // and 1280; "99x500" fails because of the 99.
    const Vec2i size{parseInt(sides[0]).value_or(0), parseInt(sides[1]).value_or(0)};
    return std::min(size.x, size.y) >= 100 && std::max(size.x, size.y) <= 8192 ? std::optional(size) : std::nullopt;
}

// NOLINTNEXTLINE(bugprone-exception-escape): see the declaration
int Program::main(int argc, char** argv) const {
    returnLargeBlocksAtOnce();
    const auto report = [this](const std::exception& error) {
        logWarning(name + ": " + replaceAll(error.what(), "\n", " "));
    };
    CLI::App app(description, name);
    app.footer(footer);
    LaunchOptions options; // as long as the app, which holds references to its fields
    try {
        // Inside the try, so that an exception from here is reported too, and before parsing, so
        // that --data replaces it.
        options.data = defaultDataFolder();
        addLaunchOptions(app, options);
        if (addOptions)
            addOptions(app);
        app.parse(argc, argv);
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // --help and --version arrive here as exceptions. Success derives from ParseError, so it
        // must be caught first, or asking for help would end as a usage error.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        report(error);
        return usageError;
    } catch (const std::exception& error) {
        report(error);
        return EXIT_FAILURE;
    }
}

} // namespace lt
