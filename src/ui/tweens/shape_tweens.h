#pragma once

#include "ui/tweens/move_tweens.h"

namespace lt {

/// By default from nothing to the natural size.
class AnimateBaseScaleGUI : public VectorTween {
public:
    AnimateBaseScaleGUI() { To = {1, 1}; }

protected:
    Vec2 value() override { return node().scale(); }
    void setValue(Vec2 value) override { node().setScale(value); }
};

/// Of the size delta. It runs from `From` however it is started.
class AnimateBaseSizeRectGUI : public AnimateBase {
public:
    Vec2 From;
    Vec2 To{1, 1};

    void RunAnimateBegin() override;
    void EndAnimating() override;

protected:
    void Animating(float deltatimer) override { node().setSizeDelta(lerp(From, To, eased(deltatimer))); }
};

/// Of the rotation on screen, in degrees counter-clockwise.
class AnimateBaseRotationGUI : public ValueTween<float> {
public:
    float From = 0;
    float To = 180;

    void RunAnimateBegin() override { runFrom(From); }

protected:
    float value() override { return node().worldRotation(); }
    void setValue(float degrees) override { node().setWorldRotation(degrees); }
    float target() const override { return To; }
    float between(float from, float to, float eased) const override;
};

} // namespace lt
