#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace lt {

/// What a routine may `co_await`.
struct Wait {
    enum class Kind { seconds, endOfFrame, fixedTick, condition };

    Kind kind = Kind::endOfFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

/// Lasts until a later frame even for 0 seconds.
inline Wait waitSeconds(double seconds) {
    return {Wait::Kind::seconds, seconds};
}
inline Wait waitEndOfFrame() {
    return {Wait::Kind::endOfFrame};
}
/// Until the next tick of a 50 Hz clock.
inline Wait waitFixedTick() {
    return {Wait::Kind::fixedTick};
}
/// The condition is asked in every frame that runs; it does not keep the loop awake.
inline Wait waitUntil(std::function<bool()> condition) {
    return {Wait::Kind::condition, 0, std::move(condition)};
}

/// The return type of a timed routine; hand it to `Component::startRoutine`. Write routines as member functions
/// that take their arguments by value: a lambda's captures do not outlive its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Routine() {
        if (_coroutine)
            _coroutine.destroy();
    }

    /// Runs to the next wait and returns it, or nothing at the end.
    const Wait* resume() {
        _coroutine.resume();
        return _coroutine.done() ? nullptr : &_coroutine.promise().wait;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

struct RunningRoutine;

/// Refers to a started routine without owning it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool running() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void stop();

private:
    friend class Scheduler;

    std::weak_ptr<RunningRoutine> _routine;
};

} // namespace lt
