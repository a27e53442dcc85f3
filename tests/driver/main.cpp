/*
 * Defines the command-line options and starts the driver on standard input and output. Both
 * functions handed to Program refer to the same `options`, so what parsing stores reaches the
 * driver.
 */
#include "driver/commands.h"
#include "driver/driver.h"

#include <CLI/CLI.hpp>

namespace lt {
namespace {

void addDriverOptions(CLI::App& app, Driver::Options& options) {
    // Text that does not parse is reported as an error of the option and leaves `now` unchanged.
    const auto takeNow = [&options](const std::string& text) {
        const auto now = LocalTime::parse(text);
        if (!now)
            throw CLI::ValidationError("--now", "expected \"yyyy/MM/dd HH:mm:ss\", not " + text);
        options.now = *now;
    };
    app.add_option("--seed", options.seed, "The seed of all chance");
    app.add_option("--locale", options.locale, "The device's language")->check(CLI::IsMember({"ru", "en"}));
    app.add_option_function<std::string>("--now", takeNow, "The local time at the start");
    // The leading "!" makes CLI11 store false when the flag is given.
    app.add_flag("!--no-browser", options.browser, "A device on which no address opens");
    app.add_flag("--real-time", options.realTime,
                 "Frames follow the wall clock, also between commands, and no request holds a frame back");
}

} // namespace
} // namespace lt

int main(int argc, char** argv) {
    using namespace lt;
    Driver::Options options;
    const auto run = [&](const LaunchOptions& launch) {
        // Lives only inside this function, so the game is torn down as soon as the commands end.
        Driver driver(launch, options);
        serveCommands(driver, std::cin, std::cout);
    };
    return Program{"lettertrail-driver", "Plays the game off screen by the commands on standard input",
                   [&](CLI::App& app) { addDriverOptions(app, options); }, run}
        .main(argc, argv);
}
