#pragma once

#include "ui/tweens/value_tween.h"

namespace lt {

/// The base of the tweens from one point to another. `RunAnimateBegin` starts at `From`.
class VectorTween : public ValueTween<Vec2> {
public:
    Vec2 From;
    Vec2 To;
    bool DestroyAfter = false;

    void RunAnimateBegin() override { runFrom(From); }
    void EndAnimating() override;

protected:
    Vec2 target() const override { return To; }
};

/// A move is never left half-way: being disabled ends it.
class MoveTween : public VectorTween {
protected:
    void onDisable() override;
};

/// Of the position on screen.
class AnimateBaseMove : public MoveTween {
protected:
    Vec2 value() override { return node().worldPosition(); }
    void setValue(Vec2 value) override { node().setWorldPosition(value); }
};

class AnimateBaseMoveAnchoredGUI : public MoveTween {
protected:
    Vec2 value() override { return node().anchoredPosition(); }
    void setValue(Vec2 value) override { node().setAnchoredPosition(value); }
};

/// A hop along a half sine. Starts during a hop are ignored, so the resting place never shifts.
class AnimateBaseJumpGUI : public AnimateBase {
public:
    float heigher = 1;

    void RunAnimateContinue() override;
    void EndAnimating() override;

protected:
    void Animating(float deltatimer) override;
    void onDisable() override;

private:
    Vec2 _start;
};

} // namespace lt
