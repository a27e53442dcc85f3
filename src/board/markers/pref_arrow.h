#pragma once

#include "engine/graphics/image.h"

namespace lt {

/// Over or under the markers.
enum class UseLayerArrow { Up, Down };

/// Points from one cell of a path to the next.
class prefArrow : public Component {
public:
    Ref<Node> arrow; ///< the part that is turned
    Ref<Image> arrowDirect;
    float scrollSpeed = 0.5f; ///< tiles a second
    bool isTiled = true;      ///< a running line as long as the step, rather than a sign
    UseLayerArrow useLayerArrow = UseLayerArrow::Down;

    /// Stands midway between two anchored positions.
    void point(Vec2 from, Vec2 to);
    /// The line runs for a few seconds from now. Then it rests, so that a board that waits lets the loop sleep.
    void keepRunning();

protected:
    void update(float seconds) override;

private:
    double _restTime = 0;
};

} // namespace lt
