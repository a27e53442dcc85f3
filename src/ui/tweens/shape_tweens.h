#pragma once

#include "ui/tweens/move_tweens.h"

namespace lt {

/// By default from nothing to the natural size.
class AnimateBaseScaleGUI : public VectorTween {
public:
    AnimateBaseScaleGUI() { To = {1, 1}; }

protected:
    Vec2 value() const override { return node().scale(); }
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
class AnimateBaseRotationGUI : public AnimateBase {
public:
    float From = 0;
    float To = 180;

    void RunAnimateBegin() override;
    void RunAnimateContinue() override;
    void EndAnimating() override;

protected:
    void Animating(float deltatimer) override;

private:
    float _start = 0;
};

} // namespace lt
