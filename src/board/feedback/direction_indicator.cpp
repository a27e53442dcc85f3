/*
 * Colours the compass images by index and hides or shows them, except the centre, until the reset
 * makes them all white and visible.
 */
#include "board/feedback/direction_indicator.h"

namespace lt {

void DirectionIndicator::SetDirectionActive(int index, bool visible, bool patch) {
    constexpr Color yellow = Color::bytes(255, 235, 4);
    // `at` throws outside 0 to 8; offset {1, -1} gives index 2, the upper right.
    Image& item = *directionitems.at(index);
    if (center == &item) {
        item.setColor(yellow);
        return;
    }
    item.setColor(patch ? yellow : colors::white);
    item.node().setActive(visible);
}

void DirectionIndicator::DropDirectional() {
    for (const auto& item : directionitems) {
        item->setColor(colors::white);
        item->node().setActive(true);
    }
}

} // namespace lt
