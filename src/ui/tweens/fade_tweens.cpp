#include "ui/tweens/fade_tweens.h"

namespace lt {

void VanishingTween::EndAnimating() {
    if (!HideAfter) {
        EndState();
        return;
    }
    Hider();
}

void VanishingTween::EndState() {
    StopAnimate();
    canvasGroup().setAlpha(finalAlpha());
    if (DestroyAfter)
        Destroyer();
}

void AnimateBaseFaderGUI::RunAnimateBegin() {
    canvasGroup().setAlpha(eased(std::numeric_limits<float>::lowest()));
    RunAnimateContinue();
}

void AnimateBaseFaderGUI::Animating(float deltatimer) {
    canvasGroup().setAlpha(eased(deltatimer));
}

float AnimateBaseFaderGUI::finalAlpha() const {
    return eased(std::numeric_limits<float>::max());
}

void AnimateBaseFaderInGUI::RunAnimateBegin() {
    canvasGroup().setAlpha(0);
    RunAnimateContinue();
}

void AnimateBaseFaderInGUI::RunAnimateContinue() {
    _start = canvasGroup().alpha();
    AnimateBase::RunAnimateContinue();
}

void AnimateBaseFaderInGUI::Animating(float deltatimer) {
    canvasGroup().setAlpha(std::lerp(_start, Alpha, eased(deltatimer)));
}

void AnimateBaseFaderInGUI::EndAnimating() {
    StopAnimate();
    canvasGroup().setAlpha(Alpha);
}

void AnimateBaseFaderOutGUI::RunAnimateBegin() {
    canvasGroup().setAlpha(1);
    RunAnimateContinue();
}

void AnimateBaseFaderOutGUI::RunAnimateContinue() {
    _start = canvasGroup().alpha();
    AnimateBase::RunAnimateContinue();
}

void AnimateBaseFaderOutGUI::Animating(float deltatimer) {
    canvasGroup().setAlpha(std::lerp(_start, Alpha, eased(deltatimer)));
}

AnimateBaseFaderOutGUI& finalFadeOut(Node& node, float delay) {
    auto& fade = node.getOrAdd<AnimateBaseFaderOutGUI>();
    fade.DelayRandomVector = {delay, delay};
    fade.DestroyAfter = true;
    return fade;
}

} // namespace lt
