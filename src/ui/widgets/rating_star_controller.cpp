/*
 * Shows a rating as a share of the mask's width, at once or over `ScaleTimer` seconds. `_goal`
 * holds a value only during a smooth fill, so that `onDisable` knows what to finish.
 */
#include "ui/widgets/rating_star_controller.h"

#include "engine/scene/scene.h"

namespace lt {

void ratingstarcontroller::FillRating(float rating) {
    if (!smoothfill || !isActiveAndEnabled()) {
        FillRatingFast(rating);
        return;
    }
    _filling.stop();
    _goal = std::clamp(rating, 0.f, 1.f);
    _filling = startRoutine(fillSmoothly(*_goal));
}

void ratingstarcontroller::FillRatingFast(float rating) {
    _filling.stop();
    _goal.reset();
    fill->setWidth(mask->size().x * std::clamp(rating, 0.f, 1.f));
}

void ratingstarcontroller::onDisable() {
    // Stopped half-way, the bar would show a wrong rating.
    if (_goal && fill && mask)
        FillRatingFast(*_goal);
}

Routine ratingstarcontroller::fillSmoothly(float rating) {
    const float from = fill->size().x;
    for (float elapsed = 0; elapsed < ScaleTimer;) {
        fill->setWidth(std::lerp(from, mask->size().x * rating, elapsed / ScaleTimer));
        elapsed += scene().deltaTime();
        co_await waitEndOfFrame();
    }
    // The loop ends once `elapsed` reaches `ScaleTimer`, so its last step falls short and this one
    // lands exactly.
    FillRatingFast(rating);
}

} // namespace lt
