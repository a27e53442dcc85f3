/*
 * Turns a press or drag into a value from 0 to 1 and moves the fill and handle to match. Both
 * pointer handlers lead to setValue, which reports a change only if the clamped value differs.
 */
#include "engine/controls/slider.h"

namespace lt {

void Slider::setValue(float value) {
    const float before = _value;
    setValueWithoutNotify(value);
    if (_value != before)
        onValueChanged(_value);
}

void Slider::setValueWithoutNotify(float value) {
    _value = std::clamp(value, 0.f, 1.f);
    if (fill)
        fill->setAnchors(fill->placement().anchorMin, {_value, fill->placement().anchorMax.y});
    if (handle)
        handle->setAnchors({_value, handle->placement().anchorMin.y}, {_value, handle->placement().anchorMax.y});
}

void Slider::onPointerDown(Vec2 position) {
    Control::onPointerDown(position);
    onPointerMove(position);
}

void Slider::onPointerMove(Vec2 position) {
    const Frame frame = node().frame();
    // In the node's own units, x = 30 in a rectangle from -20 to 80 gives 50 / 100 = 0.5. An empty
    // rectangle would divide by zero.
    if (usable() && !frame.rect.empty())
        setValue((frame.toWorld.invert(position).x - frame.rect.min.x) / frame.rect.width());
}

} // namespace lt
