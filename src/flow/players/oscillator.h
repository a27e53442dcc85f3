#pragma once

#include "engine/scene/node.h"

namespace lt {

/// Makes its node pulse for as long as it is shown.
class Oscillator : public Component {
public:
    float amplitude = 1;
    float frequency = 1; ///< radians a second
    Vec2 initialScale;
    Vec2 statrScale;
    float elapsedTime = 0;

protected:
    void awake() override { statrScale = initialScale = node().scale(); }
    void onEnable() override;
    void update(float seconds) override;
};

} // namespace lt
