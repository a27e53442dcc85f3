#pragma once

#include "engine/scene/node.h"

namespace lt {

/// The one-second clock of robot and friends games. It stands still while the application is paused, as a phone's
/// engine does in the background, and goes on with the second that the pause cut short.
class TickController : public Component {
public:
    static inline Ref<TickController> Instance;
    static Ref<TickController> Build() { return Instance; }

    /// Once a second, before the count advances.
    static inline Signal<> TickControllerLocalData;

    bool ispausetimer = false; ///< ticks still come, but the count stands
    int countTickValue = 0;    ///< whole seconds of the current move
    bool runtick = false;

    bool& PauseTimer() { return ispausetimer; }
    /// Counts from 0; the first tick comes inside this call.
    void StarTick();
    void StopTick();
    void DropTickValue() { countTickValue = 0; }

    /// "01:30", or "--:--" for the value that means no limit.
    static std::string GetTimeFormat(int seconds);

protected:
    void awake() override;

private:
    /// The first tick comes after `firstWait` seconds.
    Routine Tick(double firstWait);
    void pause(bool paused);

    RoutineHandle _tick;
    double _lastTick = 0;        ///< scene time
    std::optional<double> _left; ///< of the second that a pause cut short
};

} // namespace lt
