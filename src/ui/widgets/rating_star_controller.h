#pragma once

#include "engine/scene/node.h"

namespace lt {

/// A row of stars, filled from the left.
class ratingstarcontroller : public Component {
public:
    Ref<Node> fill;
    Ref<Node> mask;          ///< the whole row: its width is a rating of 1
    float ScaleTimer = 0.3f; ///< seconds of a smooth fill
    bool smoothfill = true;

    /// From 0 to 1. Smoothly, unless that is off or the bar is hidden.
    void FillRating(float rating);
    void FillRatingFast(float rating);

protected:
    void onDisable() override;

private:
    Routine fillSmoothly(float rating);

    RoutineHandle _filling;
    std::optional<float> _goal; ///< of the smooth fill under way
};

} // namespace lt
