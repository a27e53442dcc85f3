/*
 * Keeps the scene's clock and runs routines and timers against it. `step` runs a routine to its
 * next wait and turns that into a due time; `resume` and `runTimers` compare due times with the
 * clock, and `nextDue` reports the earliest. Stopping and cancelling only mark an entry; `advance`
 * erases the marked ones.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>

namespace lt {
namespace {

/// Sixty frames of 1/60 s must make a second, whatever the rounding.
constexpr double slack = 1e-6;
constexpr double ticksPerSecond = 50;

} // namespace

struct RunningRoutine {
    explicit RunningRoutine(Routine given) : routine(std::move(given)) {}

    // Empty once the routine has ended or been stopped, which tells `advance` to erase the entry.
    std::optional<Routine> routine;
    const Wait* wait = nullptr; ///< nothing while it executes
    double due = 0;
    bool stopped = false;
};

bool RoutineHandle::running() const {
    const auto routine = _routine.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::stop() {
    if (const auto routine = _routine.lock()) {
        routine->stopped = true;
        // A null `wait` means that the routine is executing, perhaps calling this itself. Its
        // coroutine must not be destroyed under it, so `step` does that after `resume` returns.
        if (std::exchange(routine->wait, nullptr))
            routine->routine.reset();
    }
}

void Scheduler::advance(double seconds) {
    _time += seconds;
    std::erase_if(_routines, [](const auto& routine) { return !routine->routine; });
    std::erase_if(_timers, [](const auto& timer) { return !timer->owner; });
}

double Scheduler::dueAfter(double seconds) const {
    // `isDue` forgives one slack, so two keep even a wait of 0 seconds from being due before the
    // clock moves.
    return _time + std::max(seconds, 2 * slack);
}

bool Scheduler::isDue(double due) const {
    return due <= _time + slack;
}

// Until `begin` runs it, the routine has no wait and `resume` passes it over.
RoutineHandle Scheduler::add(Routine routine) {
    return RoutineHandle(_routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine))));
}

void Scheduler::begin(const RoutineHandle& handle) {
    step(*handle._routine.lock());
}

void Scheduler::step(RunningRoutine& routine) {
    routine.wait = nullptr;
    const Wait* wait = routine.routine->resume();
    if (!wait || routine.stopped) {
        routine.stopped = true;
        routine.routine.reset();
        return;
    }
    // A fixed tick is due at the next multiple of 0.02 s: at 0.05 s, floor(2.5) + 1 = 3 gives
    // 0.06. The slack counts a clock at 0.0599995 as already on that tick, so the next is 0.08.
    routine.wait = wait;
    if (wait->kind == Wait::Kind::seconds)
        routine.due = dueAfter(wait->seconds);
    else if (wait->kind == Wait::Kind::fixedTick)
        routine.due = (std::floor((_time + 2 * slack) * ticksPerSecond) + 1) / ticksPerSecond;
    else
        routine.due = _time;
}

void Scheduler::resume(Wait::Kind kind) {
    // By index, since routines start others; those wait for the next round. NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        // The reference outlives a reallocation of the list, since the list holds pointers.
        RunningRoutine& routine = *_routines[i];
        const Wait* wait = routine.wait;
        // A condition is asked in each round of its kind and overrides the due time.
        if (wait && wait->kind == kind && (wait->condition ? wait->condition() : isDue(routine.due)))
            step(routine);
    }
}

void Scheduler::addTimer(Timer timer) {
    const double due = dueAfter(timer.delay);
    _timers.push_back(std::make_shared<PendingTimer>(PendingTimer{std::move(timer), due}));
}

void Scheduler::cancelTimers(const Component& owner, const std::optional<std::string>& name) {
    for (const auto& timer : _timers)
        if (timer->owner == &owner && (!name || timer->name == name))
            timer->owner = nullptr;
}

bool Scheduler::hasTimer(const Component& owner, const std::string& name) const {
    return std::ranges::any_of(_timers,
                               [&](const auto& timer) { return timer->owner == &owner && timer->name == name; });
}

void Scheduler::runTimers() {
    // By index, since calls add timers; those wait for the next round. NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = _timers.size(); i < count; ++i) {
        PendingTimer& timer = *_timers[i];
        if (!timer.owner || !isDue(timer.due))
            continue;
        // A single timer is released before its call, so `hasTimer` is already false inside it. A
        // repeating one keeps its rhythm, but with interval 0.1 and due 1.0 at time 1.35, 1.1 has
        // passed too, so the next is 1.45.
        if (!timer.interval)
            timer.owner = nullptr;
        else if (timer.due += *timer.interval; isDue(timer.due)) // calls missed in a stall are not made up for
            timer.due = dueAfter(*timer.interval);
        timer.call();
    }
}

// Routines that wait on a condition have no known time and are left out.
std::optional<double> Scheduler::nextDue() const {
    std::optional<double> next;
    const auto consider = [&next](double due) { next = std::min(due, next.value_or(due)); };
    for (const auto& routine : _routines)
        if (routine->wait && !routine->wait->condition)
            consider(routine->due);
    for (const auto& timer : _timers)
        if (timer->owner)
            consider(timer->due);
    return next;
}

} // namespace lt
