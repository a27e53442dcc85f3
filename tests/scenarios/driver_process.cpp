/*
 * Runs the game driver as a child process and talks to it a line at a time. Calls that need an
 * answer go through `exchange`, which writes one line, reads one back and throws when the process
 * has ended instead. On top of it `command` turns an error in the reply into an exception, while
 * `attempt` hands the error to the caller. `_ended` records that the child has ended or been told
 * to, so that the destructor does not ask it to quit again.
 */
#include "scenarios/driver_process.h"

#include "base/files.h"
#include "base/json.h"

#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>

namespace lt {
namespace {

struct Reply {
    std::string error;
    Game game;

    void fields(auto& field) {
        field("error", error);
        field("game", game);
    }
};

template <class Record>
Record parse(const std::string& reply) {
    auto record = fromJson<Record>(reply);
    if (!record)
        throw std::runtime_error("the driver answered " + reply);
    return std::move(*record);
}

std::vector<std::string> commandLine(const DriverOptions& options, const std::filesystem::path& folder) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // child that reads it starts.
    std::ofstream(folder / "settings.json") << options.settings;
    std::vector<std::string> line{programFolder() / "lettertrail-driver",
                                  "--data=" + (options.data.empty() ? folder / "data" : options.data).string(),
                                  "--settings=" + (folder / "settings.json").string(),
                                  "--locale=" + options.locale,
                                  "--seed=" + std::to_string(options.seed),
                                  "--now=" + options.now,
                                  "--size=" + options.size};
    if (!options.browser)
        line.emplace_back("--no-browser");
    if (options.realTime)
        line.emplace_back("--real-time");
    return line;
}

} // namespace

// `_folder` is declared before `_process`, so its path exists when the command line is built, and
// the folder outlives the child.
DriverProcess::DriverProcess(const DriverOptions& options) : _process(commandLine(options, _folder.path())) {}

DriverProcess::~DriverProcess() {
    // An exception that left a destructor would end the whole test program, so it becomes a test
    // failure here.
    EXPECT_NO_THROW(quit());
}

void DriverProcess::wait(double seconds) {
    command(fmt::format("wait {}", seconds));
}

void DriverProcess::trace(const std::vector<int>& cells) {
    command(fmt::format("trace {}", fmt::join(cells, " ")));
}

void DriverProcess::waitFor(const std::string& text, double seconds) {
    constexpr double step = 0.25;
    // Looks before the first wait, so a text already in sight costs no time. With `seconds` 0.5 it
    // looks at 0, 0.25 and 0.5, then fails.
    for (double waited = 0; !sees(text); waited += step) {
        if (waited >= seconds)
            fail(fmt::format("\"{}\" did not appear within {} s", text, seconds));
        wait(step);
    }
}

Screen DriverProcess::screen() {
    return parse<Screen>(exchange("screen"));
}

Game DriverProcess::game() {
    return parse<Reply>(command("game")).game;
}

std::string DriverProcess::command(const std::string& line) {
    std::string reply = exchange(line);
    if (const std::string error = parse<Reply>(reply).error; !error.empty())
        fail(line + ": " + error);
    return reply;
}

std::string DriverProcess::attempt(const std::string& line) {
    return parse<Reply>(exchange(line)).error;
}

void DriverProcess::quit() {
    if (std::exchange(_ended, true))
        return;
    _process.writeLine("quit");
    EXPECT_EQ(_process.exitCode(), 0) << log();
}

void DriverProcess::kill() {
    // Keeps the destructor from sending "quit" to a killed process and expecting code 0 of it.
    _ended = true;
    _process.signal(SIGKILL);
    _process.exitCode();
}

std::string DriverProcess::exchange(const std::string& line) {
    _process.writeLine(line);
    if (auto reply = _process.readLine())
        return std::move(*reply);
    _ended = true;
    const int code = _process.exitCode();
    throw std::runtime_error(fmt::format("{}: the driver ended with code {}\n{}", line, code, log()));
}

void DriverProcess::fail(const std::string& why) {
    constexpr size_t tail = 2000;
    // `screen` uses `exchange` and not `command`, so a refusal there cannot lead back into `fail`.
    // The `min` keeps the start from going below zero: a log of 500 characters is shown whole, one
    // of 5000 from 3000 on.
    const std::string all = log();
    throw std::runtime_error(fmt::format("{}\nThe screen shows:\n{}The log ends:\n{}", why, screen().describe(),
                                         all.substr(all.size() - std::min(tail, all.size()))));
}

} // namespace lt
