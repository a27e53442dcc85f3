/*
 * Carries the alpha fades from start to end. `EndAnimating` either hides the node or goes on to
 * `EndState`, which stops the run, lands on the final alpha and then may destroy the node.
 */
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
    // Read from the curve, so a fade lands wherever its curve ends.
    return eased(std::numeric_limits<float>::max());
}

AnimateBaseFaderOutGUI& finalFadeOut(Node& node, float delay) {
    auto& fade = node.getOrAdd<AnimateBaseFaderOutGUI>();
    fade.DelayRandomVector = {delay, delay};
    fade.DestroyAfter = true;
    return fade;
}

} // namespace lt
