/*
 * Runs a routine that signals once a second and then advances the move's count, and that can be
 * restarted, stopped or paused partway through a second.
 */
#include "flow/turns/tick_controller.h"

#include "engine/scene/scene.h"
#include "model/game/options.h"

#include <fmt/core.h>

namespace lt {

void TickController::awake() {
    Instance = this;
    listen(scene().paused, [this](bool paused) { pause(paused); });
}

void TickController::StarTick() {
    countTickValue = 0;
    runtick = true;
    _left.reset();
    // A routine left running beside the new one would make the count advance twice a second.
    _tick.stop();
    _tick = startRoutine(Tick(0));
}

void TickController::StopTick() {
    runtick = false;
    _left.reset();
    _tick.stop();
}

void TickController::pause(bool paused) {
    // `_left` holds a value only during a pause, so a repeated signal of the same kind is ignored.
    if (!runtick || paused == _left.has_value())
        return;
    if (paused) {
        // A pause 0.3 seconds after a tick keeps 0.7, which the resumed routine waits before
        // ticking.
        _left = std::clamp(1 - (scene().time() - _lastTick), 0.0, 1.0);
        _tick.stop();
    } else {
        _tick = startRoutine(Tick(*std::exchange(_left, {})));
    }
}

Routine TickController::Tick(double firstWait) {
    if (firstWait > 0)
        co_await waitSeconds(firstWait);
    while (runtick) {
        _lastTick = scene().time();
        TickControllerLocalData();
        if (!ispausetimer)
            ++countTickValue;
        co_await waitSeconds(1);
    }
}

std::string TickController::GetTimeFormat(int seconds) {
    return seconds == options::noTimer ? "--:--" : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace lt
