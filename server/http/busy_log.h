#pragma once

#include <array>
#include <chrono>
#include <mutex>

namespace lt::server {

/// Tells the operator of the requests answered with 503: the first at once, then at most a line a minute with how
/// many there were, so that a flood of them cannot flood the log. Safe on any thread.
class BusyLog {
public:
    enum Cause { bodies, addressBodies, workers, stopping, queue, addressQueue, causes };

    void note(Cause cause);

private:
    void write();

    std::mutex _mutex;
    std::array<int, causes> _counts{};
    std::chrono::steady_clock::time_point _nextLine;
};

} // namespace lt::server
