// Real programs in real windows, and many games in the driver, each beside an empty SDL window. Needs a display:
//     xvfb-run -a -s "-screen 0 720x1280x24" build/release/window_bench
#include "base/files.h"
#include "scenarios/steps.h"
#include "support/child_process.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <fstream>
#include <functional>
#include <thread>

namespace lt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

double residentMegabytes(int process) {
    double pages = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A program that has drawn its first frame.
class Running {
public:
    Running(const std::string& program, const TempFolder& data)
        : _process({programFolder() / program, "--size=720x1280", "--data", data.path()},
                   {"LD_PRELOAD=" + (programFolder() / "libframe_probe.so").string()}) {
        if (!_process.readLine())
            throw std::runtime_error(program + " drew no frame: " + _process.errors());
        _firstFrame = Clock::now() - _start;
    }

    double firstFrameMilliseconds() const { return _firstFrame.count(); }

    double residentMegabytes() const { return lt::residentMegabytes(_process.id()); }

    double cpuSeconds() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(_process.id(), &clock);
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    int frames() const { return static_cast<int>(std::ranges::count(_process.errors(), '')); }

private:
    Clock::time_point _start = Clock::now();
    ChildProcess _process;
    Milliseconds _firstFrame;
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The goal is a ratio under 2.
void firstFrame(benchmark::State& state) {
    const TempFolder data;
    std::vector<double> empty;
    std::vector<double> game;
    for (auto _ : state) {
        empty.push_back(Running("empty_window", data).firstFrameMilliseconds());
        game.push_back(Running("lettertrail", data).firstFrameMilliseconds());
        state.SetIterationTime(game.back() / 1000);
    }
    state.counters = {{"game_ms", median(game)}, {"empty_ms", median(empty)}, {"ratio", median(game) / median(empty)}};
}
BENCHMARK(firstFrame)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr auto settling = 3s;

/// The program's measure once it has drawn its first frame and settled.
auto settled(const char* program, const TempFolder& data, auto measure) {
    Running running(program, data);
    std::this_thread::sleep_for(settling);
    return measure(running);
}

double emptyWindowMegabytes() {
    return settled("empty_window", TempFolder(), std::mem_fn(&Running::residentMegabytes));
}

/// Five seconds without input, once the program has settled. The goals are no frames, under 1% of a core, and for
/// the game at most 60 MB beyond the empty window.
void atRest(benchmark::State& state, const char* program) {
    static constexpr auto watching = 5s;
    const double emptyMegabytes = emptyWindowMegabytes();
    for (auto _ : state)
        settled(program, TempFolder(), [&](Running& running) {
            const double cpuBefore = running.cpuSeconds();
            const int framesBefore = running.frames();
            std::this_thread::sleep_for(watching);
            state.counters = {{"cpu_percent", (running.cpuSeconds() - cpuBefore) * 100 / watching.count()},
                              {"frames", running.frames() - framesBefore},
                              {"resident_MB", running.residentMegabytes()},
                              {"empty_MB", emptyMegabytes}};
        });
}
BENCHMARK_CAPTURE(atRest, stillScene, "still_window")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(atRest, firstScreen, "lettertrail")->Iterations(1)->Unit(benchmark::kSecond);

/// The driver that this process has started, found among the children of its threads.
int driverId() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (int child = 0; children >> child;)
            if (std::string name; std::getline(std::ifstream(fmt::format("/proc/{}/comm", child)), name) &&
                                  std::string_view("lettertrail-driver").starts_with(name))
                return child;
    }
    throw std::runtime_error("the driver is not running");
}

/// Against the robot on a new 5 × 5 board: three moves each, and out through the in-game menu. Pictures of the
/// screens keep the renderer's textures as a window's would be.
void playShortGame(DriverProcess& driver, const std::filesystem::path& picture) {
    constexpr int moves = 3;
    driver.tap("Button_single");
    driver.tap("slot0");
    if (driver.sees("Continue"))
        driver.tap("New game");
    driver.shot(picture);
    steps::fillNewGame(driver);
    for (int move = 0; move < moves && steps::awaitTurn(driver); ++move) {
        driver.shot(picture);
        steps::playTurn(driver);
    }
    steps::awaitTurn(driver);
    driver.shot(picture);
    steps::leaveGame(driver);
    driver.wait(1);
    driver.shot(picture);
}

/// Fifty games one after another in the driver, which draws with the real renderer for its pictures. The goals are
/// at most 60 MB beyond the empty window, and after the last game little more than after the first.
void manyGames(benchmark::State& state) {
    constexpr int games = 50;
    const double emptyMegabytes = emptyWindowMegabytes();
    for (auto _ : state) {
        const TempFolder pictures;
        DriverProcess driver;
        std::vector<double> megabytes;
        try {
            steps::passFirstRun(driver);
            for (int game = 0; game < games; ++game) {
                playShortGame(driver, pictures.path() / "board.png");
                megabytes.push_back(residentMegabytes(driverId()));
            }
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
        state.counters = {{"game1_MB", megabytes.front()},
                          {"game25_MB", megabytes[24]},
                          {"game50_MB", megabytes.back()},
                          {"empty_MB", emptyMegabytes}};
    }
}
BENCHMARK(manyGames)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace lt

BENCHMARK_MAIN();
