#pragma once

#include "engine/scene/routine.h"

#include <optional>
#include <string>
#include <vector>

namespace lt {

class Component;

/// The scene's waiting routines and timers. Components reach it through their own operations.
class Scheduler {
public:
    struct Timer {
        const Component* owner = nullptr; ///< nothing once cancelled
        std::string name;
        double delay = 0;
        std::optional<double> interval;
        std::function<void()> call;
    };

    double time() const { return _time; }
    void advance(double seconds);

    RoutineHandle add(Routine routine);
    /// Runs an added routine up to its first wait.
    void begin(const RoutineHandle& handle);
    void resume(Wait::Kind kind);

    void addTimer(Timer timer);
    /// Without a name, all of the owner's.
    void cancelTimers(const Component& owner, const std::optional<std::string>& name);
    bool hasTimer(const Component& owner, const std::string& name) const;
    void runTimers();

    /// The earliest time at which something is waiting to run.
    std::optional<double> nextDue() const;

private:
    struct PendingTimer : Timer {
        double due = 0;
    };

    void step(RunningRoutine& routine);
    double dueAfter(double seconds) const;
    bool isDue(double due) const;

    double _time = 0;
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
    std::vector<std::shared_ptr<PendingTimer>> _timers;
};

} // namespace lt
