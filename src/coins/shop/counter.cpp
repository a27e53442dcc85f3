/*
 * Animates a number towards each value it is sent and bounces its background. follow() connects a
 * counter to the two signals of one event. Values pass through isCount() to countTo(), which keeps
 * the target in _value for onEnable() to restore.
 */
#include "coins/shop/counter.h"

#include "engine/graphics/label.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/graphic_tweens.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {

void Counter::SetLabel(int value, bool /*fast*/) {
    // A value that the label already shows brings no bounce.
    if (label->text() != std::to_string(value))
        IconEffect();
    countTo(value, 0.7f);
}

void Counter::IconEffect() {
    auto& bounce = background->getOrAdd<AnimateBaseScaleGUI>();
    bounce.From = AnimateBase::Single2Vector(1.2f);
    bounce.animationCurve = AnimationCurves::Instance->MiniSpring;
    bounce.RunAnimateBegin();
}

void Counter::follow(CounterEvent& event) {
    listen(event.point, [this](const CounterEvent& sender, int value) { isCount(sender, value); });
    listen(event.animepoint, [this](const CounterEvent& sender) { isAnime(sender); });
}

// Hiding stops a tween where it is, which would leave a wrong number for the next showing.
void Counter::onEnable() {
    label->setText(std::to_string(_value));
    background->setScale({1, 1});
}

void Counter::countTo(int value, float seconds) {
    _value = value;
    auto& digits = label->node().getOrAdd<AnimateBaseDigitGUI>();
    digits.To = value;
    digits.Timer = seconds;
    digits.RunAnimateBegin();
}

void CounterCoinsBonus::isCount(const CounterEvent& sender, int value) {
    Counter::isCount(sender, value);
    // Runs after the base class has stored the value, so that onEnable() writes the new number
    // when this shows the node.
    node().setActive(value > 0);
    if (value > 0)
        IconEffect();
}

} // namespace lt
