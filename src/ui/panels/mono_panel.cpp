/*
 * Shows and hides a panel by running tweens on `Panel` and on those optional parts that are set. A
 * show removes the fade-out and a hide removes the fade-in, so the two never pull at the panel
 * together. The animated pair also hops, slides and scales the parts over `transitionSeconds`,
 * while the forced pair leaves no transition to be seen.
 */
#include "ui/panels/mono_panel.h"

#include "ui/tweens/animation_curves.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {

namespace {

constexpr float transitionSeconds = MonoPanel::transitionSeconds;
constexpr float hopHeight = 50;
// Not quite 0 high, so that the scale stays invertible.
constexpr Vec2 flat{1, 0.0001f};

template <class Tween>
void removeTween(Node& node) {
    if (auto* tween = node.get<Tween>())
        tween->StopAndDestroyAnimate();
}

AnimateBaseFaderInGUI& prepareFadeIn(Node& panel) {
    // A fade-out still running has `HideAfter` set and would switch the panel off again.
    removeTween<AnimateBaseFaderOutGUI>(panel);
    auto& fade = panel.getOrAdd<AnimateBaseFaderInGUI>();
    fade.Timer = transitionSeconds;
    fade.canvasGroup().blocksRaycasts = true;
    return fade;
}

void hop(Node& node) {
    auto& jump = node.getOrAdd<AnimateBaseJumpGUI>();
    jump.heigher = hopHeight;
    jump.Timer = transitionSeconds;
    jump.RunAnimateBegin();
}

void run(VectorTween& tween, Vec2 from, Vec2 to, float seconds, const Curve& curve) {
    tween.From = from;
    tween.To = to;
    tween.Timer = seconds;
    tween.animationCurve = curve;
    tween.RunAnimateBegin();
}

void slide(Node& node, float y, float seconds) {
    // Starts from the present height, so a slide that is cut short turns round without a jump.
    run(node.getOrAdd<AnimateBaseMoveAnchoredGUI>(), {0, node.anchoredPosition().y}, {0, y}, seconds,
        AnimationCurves::Instance->SlowDown);
}

} // namespace

void MonoPanel::awake() {
    Panel->stretch();
    if (Button_back) {
        SetButton(Button_back, [this] { ActionBack(); });
        Button_back->answersBackKey = true;
    }
}

void MonoPanel::ActionShowPanel() {
    auto& fade = prepareFadeIn(*Panel);
    // Must come before the tweens start, since on an inactive node they jump to their end state.
    Panel->setActive(true);
    fade.RunAnimateBegin();
    if (SubPanel)
        hop(*SubPanel);
    if (SubPanelMove)
        slide(*SubPanelMove, 0, transitionSeconds);
    if (SubPanelScaleDown)
        run(SubPanelScaleDown->getOrAdd<AnimateBaseScaleGUI>(), flat, {1, 1}, transitionSeconds,
            AnimationCurves::Instance->Spring);
}

void MonoPanel::ActionHidePanel() {
    fadeOut();
    if (SubPanel)
        hop(*SubPanel);
    foldAway(transitionSeconds);
}

void MonoPanel::ActionForceShowPanel() {
    auto& fade = prepareFadeIn(*Panel);
    // The fade goes on from the present alpha, so from 1 there is nothing left of it to see.
    fade.canvasGroup().setAlpha(1);
    Panel->setActive(true);
    fade.RunAnimateContinue();
}

void MonoPanel::ActionForceHidePanel() {
    // Off first, so that the fade-out takes its end state at once instead of running.
    Panel->setActive(false);
    fadeOut();
    foldAway(0);
}

void MonoPanel::SetPanelParent(Node& Tparent) {
    Panel->setParent(Tparent).stretch();
}

void MonoPanel::fadeOut() {
    removeTween<AnimateBaseFaderInGUI>(*Panel);
    auto& fade = Panel->getOrAdd<AnimateBaseFaderOutGUI>();
    fade.Timer = transitionSeconds;
    fade.HideAfter = true;
    fade.canvasGroup().blocksRaycasts = false;
    fade.RunAnimateContinue();
}

void MonoPanel::foldAway(float seconds) {
    // A part 800 high ends at y -800.
    if (SubPanelMove)
        slide(*SubPanelMove, -SubPanelMove->size().y, seconds);
    if (SubPanelScaleDown)
        run(SubPanelScaleDown->getOrAdd<AnimateBaseScaleGUI>(), SubPanelScaleDown->scale(), flat, seconds,
            AnimationCurves::Instance->SlowDown);
}

} // namespace lt
