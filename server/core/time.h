#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace lt::server {

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Duration>;
using Clock = std::function<Time()>;

/// The wall clock as it read at this call, running on steadily: setting the system's time unseats nobody.
inline Clock steadyWallClock() {
    using namespace std::chrono;
    return [wall = system_clock::now(), start = steady_clock::now()] {
        return time_point_cast<Duration>(wall + (steady_clock::now() - start));
    };
}

/// The form in which the database holds times.
inline std::int64_t unixSeconds(Time time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

} // namespace lt::server
