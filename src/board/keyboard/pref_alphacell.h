#pragma once

#include "engine/graphics/label.h"

namespace lt {

/// One key of the letter keyboard.
class pref_alphacell : public Component {
public:
    Ref<Label> label; ///< the letter, in upper case
    Ref<Node> Frame;  ///< shown on the preview, and by the tutorial
    Ref<Node> Shadow; ///< shown under the finger
    int indexcell = 0;

    void anchoredPlaceTo(Vec2 pos, bool /*animate*/) { node().moveToFront().setAnchoredPosition(pos); }
};

} // namespace lt
