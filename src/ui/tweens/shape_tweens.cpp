#include "ui/tweens/shape_tweens.h"

namespace lt {

namespace {

/// What is left of a quaternion in the plane.
Vec2 halfAngle(float degrees) {
    const float half = degrees / degreesPerRadian / 2;
    return {std::cos(half), std::sin(half)};
}

} // namespace

void AnimateBaseSizeRectGUI::RunAnimateBegin() {
    node().setSizeDelta(From);
    RunAnimateContinue();
}

void AnimateBaseSizeRectGUI::EndAnimating() {
    StopAnimate();
    node().setSizeDelta(To);
}

float AnimateBaseRotationGUI::between(float from, float to, float eased) const {
    return 2 * angleOf(lerp(halfAngle(from), halfAngle(to), eased));
}

} // namespace lt
