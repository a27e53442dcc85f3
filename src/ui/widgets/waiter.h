#pragma once

#include "ui/panels/mono_panel.h"

namespace lt {

/// An overlay that its users show while they wait.
class PanelWaiter : public MonoPanel {};

/// Spins its node clockwise.
class Awaiting : public Component {
public:
    float rotationEuler = 0; ///< degrees
    float delay = 1;         ///< turns a second

protected:
    void update(float seconds) override;
};

} // namespace lt
