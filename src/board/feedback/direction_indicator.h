#pragma once

#include "engine/controls/button.h"
#include "engine/graphics/image.h"

#include <array>

namespace lt {

/// The compass over the board: the directions in which the trace may go on.
class DirectionIndicator : public Component {
public:
    static constexpr int indexOf(Vec2i offset) { return 3 * (offset.y + 1) + offset.x + 1; }

    Ref<Image> right, left, up, down, ur, dr, ul, dl, center;
    Ref<Node> Diagonal; ///< holds the four diagonal images
    Ref<Button> button;
    std::array<Ref<Image>, 9> directionitems; ///< row by row from the top

    void ActiveDiagonal(bool arg) { Diagonal->setActive(arg); }
    /// `patch` says that the path already lies that way. The centre only lights up.
    void SetDirectionActive(int index, bool visible, bool patch);
    void DropDirectional();

protected:
    void awake() override { directionitems = {ul, up, ur, left, center, right, dl, down, dr}; }
};

} // namespace lt
