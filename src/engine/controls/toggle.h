#pragma once

#include "engine/controls/control.h"

namespace lt {

class Toggle : public Control {
public:
    Signal<bool> onValueChanged;
    /// For the toggle's look: raised at every change, also the silent ones, and when the toggle wakes.
    Signal<bool> onShow;

    bool isOn() const { return _on; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

protected:
    void awake() override { onShow(_on); }
    void activate(Vec2) override { setIsOn(!_on); }

private:
    bool _on = false;
};

} // namespace lt
