#pragma once

#include "engine/controls/control.h"

namespace lt {

/// A value from 0 to 1 along the node's width.
class Slider : public Control {
public:
    Ref<Node> fill;   ///< optional; its right anchor follows the value
    Ref<Node> handle; ///< optional; both its anchors follow the value
    Signal<float> onValueChanged;

    float value() const { return _value; }
    void setValue(float value);
    void setValueWithoutNotify(float value);

    void onPointerDown(Vec2 position) override;
    void onPointerMove(Vec2 position) override;
    bool keepsDrag() const override { return true; }

protected:
    void awake() override { setValueWithoutNotify(_value); }

private:
    float _value = 0;
};

} // namespace lt
