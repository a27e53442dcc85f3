#include "ui/tweens/graphic_tweens.h"

#include "base/unicode.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace lt {

namespace {

/// Through a `Ref`, so that a tween on the wrong node fails with a message.
template <class T>
T& required(const Node& node) {
    return *Ref<T>(node.get<T>());
}

} // namespace

void AnimateBaseColorGUI::RunAnimateContinue() {
    _start = required<Graphic>(node()).color();
    AnimateBase::RunAnimateContinue();
}

void AnimateBaseColorGUI::Animating(float deltatimer) {
    required<Graphic>(node()).setColor(lerp(_start, To, eased(deltatimer)));
}

void AnimateBaseColorGUI::EndAnimating() {
    StopAnimate();
    required<Graphic>(node()).setColor(To);
}

void AnimateBaseDigitGUI::RunAnimateContinue() {
    _start = parseInt(required<Label>(node()).text()).value_or(0);
    AnimateBase::RunAnimateContinue();
}

void AnimateBaseDigitGUI::Animating(float deltatimer) {
    const double count = std::lerp(_start, To, std::clamp<double>(eased(deltatimer), 0, 1));
    required<Label>(node()).setText(std::to_string(static_cast<int>(std::floor(count))));
}

void AnimateBaseDigitGUI::EndAnimating() {
    StopAnimate();
    required<Label>(node()).setText(std::to_string(To));
}

void AnimateBaseFillGUI::RunAnimateBegin() {
    required<Image>(node()).setFillAmount(0);
    RunAnimateContinue();
}

void AnimateBaseFillGUI::RunAnimateContinue() {
    _start = required<Image>(node()).fillAmount();
    AnimateBase::RunAnimateContinue();
}

void AnimateBaseFillGUI::Animating(float deltatimer) {
    required<Image>(node()).setFillAmount(std::lerp(_start, FillAmount, eased(deltatimer)));
}

void AnimateBaseFillGUI::EndAnimating() {
    StopAnimate();
    required<Image>(node()).setFillAmount(FillAmount);
}

} // namespace lt
