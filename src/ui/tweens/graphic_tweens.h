#pragma once

#include "base/color.h"
#include "ui/tweens/value_tween.h"

namespace lt {

/// Of the colour of the node's image, always from the colour that it has.
class AnimateBaseColorGUI : public ValueTween<Color> {
public:
    Color To = colors::white;

protected:
    Color value() override;
    void setValue(Color color) override;
    Color target() const override { return To; }
};

/// Counts from the number that the node's label shows, or from 0 when it shows none.
class AnimateBaseDigitGUI : public ValueTween<int> {
public:
    int To = 0;

protected:
    int value() override;
    void setValue(int count) override;
    int target() const override { return To; }
    /// Never past `To`, even on a curve that overshoots.
    int between(int from, int to, float eased) const override;
};

/// Of the fill amount of the node's image.
class AnimateBaseFillGUI : public ValueTween<float> {
public:
    float FillAmount = 1;

    /// From empty.
    void RunAnimateBegin() override { runFrom(0); }

protected:
    float value() override;
    void setValue(float amount) override;
    float target() const override { return FillAmount; }
};

} // namespace lt
