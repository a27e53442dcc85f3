/*
 * Reads and writes the one value that each of these tweens drives on its node. `ValueTween` asks
 * `value` for the start and calls `setValue` for each step and for the landing.
 */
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

Color AnimateBaseColorGUI::value() {
    return required<Graphic>(node()).color();
}

void AnimateBaseColorGUI::setValue(Color color) {
    required<Graphic>(node()).setColor(color);
}

int AnimateBaseDigitGUI::value() {
    return parseInt(required<Label>(node()).text()).value_or(0);
}

void AnimateBaseDigitGUI::setValue(int count) {
    required<Label>(node()).setText(std::to_string(count));
}

int AnimateBaseDigitGUI::between(int from, int to, float eased) const {
    // Rounds down, so a number shows only once it is reached: from 0 to 10, an eased 0.57 gives 5,
    // and an overshooting 1.2 is clamped and gives 10.
    return static_cast<int>(std::floor(std::lerp(from, to, std::clamp<double>(eased, 0, 1))));
}

float AnimateBaseFillGUI::value() {
    return required<Image>(node()).fillAmount();
}

void AnimateBaseFillGUI::setValue(float amount) {
    required<Image>(node()).setFillAmount(amount);
}

} // namespace lt
