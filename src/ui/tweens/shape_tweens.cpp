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

void AnimateBaseRotationGUI::RunAnimateBegin() {
    node().setWorldRotation(From);
    _start = From;
    AnimateBase::RunAnimateContinue();
}

void AnimateBaseRotationGUI::RunAnimateContinue() {
    _start = node().worldRotation();
    AnimateBase::RunAnimateContinue();
}

void AnimateBaseRotationGUI::Animating(float deltatimer) {
    node().setWorldRotation(2 * angleOf(lerp(halfAngle(_start), halfAngle(To), eased(deltatimer))));
}

void AnimateBaseRotationGUI::EndAnimating() {
    StopAnimate();
    node().setWorldRotation(To);
}

} // namespace lt
