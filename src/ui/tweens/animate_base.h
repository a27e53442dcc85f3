#pragma once

#include "engine/scene/curve.h"
#include "engine/scene/node.h"

namespace lt {

/// Changes one property of its own node over time and lands exactly on the end value. Fetch a tween with
/// `getOrAdd`, set its fields and start it; a start during a run abandons that run without its end step.
/// With a `Timer` of 0, or on an inactive node, the end state is taken at once and no callback is called.
class AnimateBase : public Component {
public:
    bool AutoAnimate = false; ///< `RunAnimateBegin` whenever enabled
    Vec2 DelayRandomVector;   ///< the delay is drawn from x to y seconds for each run
    float Timer = 0.3f;
    Curve animationCurve;
    std::function<void()> Done;  ///< after the end step; it may restart or remove the tween
    std::function<void()> Begin; ///< once the delay is over

    /// Starts from the property's present value.
    virtual void RunAnimateContinue();
    /// Puts the property at its start value, then starts.
    virtual void RunAnimateBegin() { RunAnimateContinue(); }
    /// The end step. Calling it directly stops the tween at its end value, without `Done`.
    virtual void EndAnimating() = 0;

    /// Leaves the property where it is.
    void StopAnimate();
    /// Removes the tween, not its node.
    void StopAndDestroyAnimate();
    void Destroyer() { node().destroy(); }
    void Hider() { node().setActive(false); }
    bool isAnimate() const { return _routine.has_value(); }
    float DelayRandom() const;
    static Vec2 Single2Vector(float sigle) { return {sigle, sigle}; }

protected:
    void onEnable() override;
    void onDisable() override { StopAnimate(); }

    /// `deltatimer` is the progress, from 0 to below 1.
    virtual void Animating(float deltatimer) = 0;
    virtual void BeginAnimating() {}
    /// The state taken when the tween cannot run.
    virtual void EndState() { EndAnimating(); }

    float eased(float progress) const { return animationCurve.evaluate(progress); }

private:
    Routine Anime();

    std::optional<RoutineHandle> _routine;
};

} // namespace lt
