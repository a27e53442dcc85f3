/*
 * Raises onShow at each real change of state, then onValueChanged unless the change is a silent
 * one.
 */
#include "engine/controls/toggle.h"

namespace lt {

void Toggle::setIsOn(bool on) {
    if (on == _on)
        return;
    setIsOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    if (std::exchange(_on, on) != on)
        onShow(on);
}

} // namespace lt
