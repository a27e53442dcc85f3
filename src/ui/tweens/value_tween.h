#pragma once

#include "ui/tweens/animate_base.h"

#include <cmath>

namespace lt {

/// A tween of one value, from where it stands when started to `target()`, along the curve. `Base` is
/// `AnimateBase` or one of the bases that add an end of their own.
template <class T, class Base = AnimateBase>
class ValueTween : public Base {
public:
    void RunAnimateContinue() override {
        _start = value();
        Base::RunAnimateContinue();
    }
    void EndAnimating() override {
        this->StopAnimate();
        setValue(target());
    }

protected:
    void Animating(float deltatimer) override { setValue(between(_start, target(), this->eased(deltatimer))); }
    /// Puts the value at `start` and runs from there, whatever reading the value back would give.
    void runFrom(T start) {
        setValue(start);
        _start = start;
        Base::RunAnimateContinue();
    }

    virtual T value() = 0;
    virtual void setValue(T value) = 0;
    virtual T target() const = 0;
    /// The value at `eased`, which runs from 0 to 1 and may overshoot.
    virtual T between(T from, T to, float eased) const {
        using std::lerp;
        return lerp(from, to, eased);
    }

private:
    T _start{};
};

} // namespace lt
