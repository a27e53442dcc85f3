#pragma once

#include "engine/graphics/label.h"

namespace lt {

class AnimateBaseJumpGUI;

/// One cell of the board.
class pref_cell : public Component {
public:
    /// What the pending cell shows until it has a letter.
    static constexpr const char* noLetter = "?";

    Ref<Label> label;                  ///< empty, `noLetter` or one upper-case letter
    Ref<AnimateBaseJumpGUI> pointjump; ///< its node holds `label` and the letters of the cell's markers
    int indexcell = 0;
    bool isAccess = true; ///< the trace may enter it now
    Vec2i indexXY;        ///< column and row, from the upper left

    const std::string& letter() const { return label->text(); }
    bool isEmpty() const { return letter().empty(); }

    void anchoredPlaceTo(Vec2 pos, bool /*animate*/) { node().moveToFront().setAnchoredPosition(pos); }
    void Jump();
    void hop(float height, float delay);
    /// Draws only the newest of the letters that lie on the cell: through each other they would look smeared.
    void showTopLetter();
};

} // namespace lt
