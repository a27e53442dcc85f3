#include "flow/turns/tick_controller.h"

#include "model/game/options.h"

#include <fmt/core.h>

namespace lt {

void TickController::StarTick() {
    countTickValue = 0;
    runtick = true;
    _tick.stop();
    _tick = startRoutine(Tick());
}

void TickController::StopTick() {
    runtick = false;
    _tick.stop();
}

Routine TickController::Tick() {
    while (runtick) {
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
