#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>

namespace lt {

/// Work on another thread, and delays, that continue on the main thread inside `advance`.
class Tasks {
public:
    using Call = std::function<void()>;

    Tasks();
    /// Waits for the running work; nothing continues afterwards.
    ~Tasks();

    /// `work` must own all that it touches.
    void run(Call work, Call then);
    void after(double seconds, Call call);

    /// Lets time pass, and runs what has finished or become due.
    void advance(double seconds);
    /// Blocks until no work is running.
    void finishWork();
    /// Until the next delay ends; nothing when none is pending.
    std::optional<double> secondsUntilDue() const;
    /// Called on the worker when its work is done, to wake a sleeping main loop.
    void setWaker(Call waker) { _waker = std::move(waker); }

private:
    struct Job;

    Call _waker;
    std::list<std::unique_ptr<Job>> _jobs;
    std::multimap<double, Call> _delays;
    double _time = 0;
};

} // namespace lt
