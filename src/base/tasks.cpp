/*
 * Runs work on threads and continues it on the thread that calls `advance`. Each job's atomic flag
 * tells that its work is over; delays wait in a map sorted by due time, on a clock that moves only
 * in `advance`.
 */
#include "base/tasks.h"

#include <atomic>
#include <thread>
#include <vector>

namespace lt {

struct Tasks::Job {
    Call then;
    std::atomic<bool> done = false;
    // Declared last, so that it is destroyed first, and thereby joined while the flag it writes
    // still exists.
    std::jthread worker;
};

Tasks::Tasks() = default;

Tasks::~Tasks() = default;

void Tasks::run(Call work, Call then) {
    Job& job = *_jobs.emplace_back(std::make_unique<Job>());
    job.then = std::move(then);
    job.worker = std::jthread([&job, work = std::move(work), waker = _waker] {
        work();
        job.done = true;
        if (waker)
            waker();
    });
}

void Tasks::after(double seconds, Call call) {
    _delays.emplace(_time + seconds, std::move(call));
}

void Tasks::advance(double seconds) {
    _time += seconds;
    std::vector<Call> ready;
    _jobs.remove_if([&](const auto& job) {
        const bool done = job->done;
        if (done)
            ready.push_back(std::move(job->then));
        return done;
    });
    while (!_delays.empty() && _delays.begin()->first <= _time)
        ready.push_back(std::move(_delays.extract(_delays.begin()).mapped()));
    // Called once both containers are settled, since a call may itself use `run` or `after`.
    for (const Call& call : ready)
        call();
}

void Tasks::finishWork() {
    for (const auto& job : _jobs)
        if (job->worker.joinable())
            job->worker.join();
}

std::optional<double> Tasks::secondsUntilDue() const {
    return _delays.empty() ? std::nullopt : std::optional(_delays.begin()->first - _time);
}

} // namespace lt
