#pragma once

#include "engine/scene/component.h"
#include "engine/scene/curve.h"

namespace lt {

/// The curves that the tweens share. Each runs from (0, 0) to (1, 1); the springs overshoot on the way.
class AnimationCurves : public Component {
public:
    static inline Ref<AnimationCurves> Instance;
    static Ref<AnimationCurves> Build() { return Instance; }

    Curve SlowDown;
    Curve Spring;
    Curve MiniSpring;
    Curve BigSpring;
    Curve defaultAnimationCurveScale; ///< linear

protected:
    void awake() override { Instance = this; }
};

} // namespace lt
