#include "ui/tweens/animate_base.h"

#include "base/random.h"
#include "engine/scene/scene.h"

namespace lt {

namespace {

/// Through a copy, since a callback may replace itself.
void callIfSet(const std::function<void()>& callback) {
    if (const auto copy = callback)
        copy();
}

} // namespace

void AnimateBase::RunAnimateContinue() {
    if (!isActiveAndEnabled() || Timer <= 0) {
        EndState();
        return;
    }
    StopAnimate();
    _routine = startRoutine(Anime());
}

void AnimateBase::StopAnimate() {
    if (auto routine = std::exchange(_routine, std::nullopt))
        routine->stop();
}

void AnimateBase::StopAndDestroyAnimate() {
    StopAnimate();
    destroy();
}

float AnimateBase::DelayRandom() const {
    const auto [low, high] = DelayRandomVector;
    // A fixed delay draws nothing, so that animations do not shift a seeded game's chances.
    return low < high ? randomFloat(low, high) : low;
}

void AnimateBase::onEnable() {
    if (AutoAnimate)
        RunAnimateBegin();
}

Routine AnimateBase::Anime() {
    co_await waitFixedTick();
    co_await waitSeconds(DelayRandom());

    const RoutineHandle thisRun = *_routine;
    BeginAnimating();
    callIfSet(Begin);
    if (!thisRun.running())
        co_return;

    for (float elapsed = 0; elapsed < Timer;) {
        Animating(elapsed / Timer);
        elapsed += scene().deltaTime();
        co_await waitEndOfFrame();
    }
    EndAnimating();
    callIfSet(Done);
}

} // namespace lt
