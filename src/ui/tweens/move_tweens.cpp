#include "ui/tweens/move_tweens.h"

namespace lt {

void VectorTween::EndAnimating() {
    ValueTween::EndAnimating();
    if (DestroyAfter)
        Destroyer();
}

void MoveTween::onDisable() {
    if (isAnimate())
        EndAnimating();
}

void AnimateBaseJumpGUI::RunAnimateContinue() {
    if (isAnimate())
        return;
    _start = node().anchoredPosition();
    AnimateBase::RunAnimateContinue();
}

void AnimateBaseJumpGUI::Animating(float deltatimer) {
    node().setAnchoredPosition(_start + Vec2{0, std::sin(deltatimer * std::numbers::pi_v<float>) * heigher});
}

void AnimateBaseJumpGUI::EndAnimating() {
    // An idle tween's resting place may be stale: a layout can have moved the node since.
    if (isAnimate())
        node().setAnchoredPosition(_start);
    StopAnimate();
}

void AnimateBaseJumpGUI::onDisable() {
    EndAnimating();
}

} // namespace lt
