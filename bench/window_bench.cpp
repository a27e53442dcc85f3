// Real programs in real windows, each beside an empty SDL window. Needs a display:
//     xvfb-run -a -s "-screen 0 720x1280x24" build/release/window_bench
#include "base/files.h"
#include "support/child_process.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <functional>
#include <thread>

namespace lt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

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

    double residentMegabytes() const {
        double pages = 0;
        std::ifstream("/proc/" + std::to_string(_process.id()) + "/statm") >> pages >> pages;
        return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    }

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

/// Five seconds without input, once the program has settled. The goals are no frames, under 1% of a core, and for
/// the game at most 60 MB beyond the empty window.
void atRest(benchmark::State& state, const char* program) {
    static constexpr auto settling = 3s;
    static constexpr auto watching = 5s;
    const TempFolder data;
    const auto settled = [&](const char* name, auto measure) {
        Running running(name, data);
        std::this_thread::sleep_for(settling);
        return measure(running);
    };
    const double emptyMegabytes = settled("empty_window", std::mem_fn(&Running::residentMegabytes));
    for (auto _ : state)
        settled(program, [&](Running& running) {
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

} // namespace
} // namespace lt

BENCHMARK_MAIN();
