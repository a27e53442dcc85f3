#include "ui/widgets/edge_scroll.h"

namespace lt {

void EdgeScroll::update(float) {
    const Rect content = scroll->content->worldRect();
    const float edge = node().worldPosition().y;
    const float beyond = edgeposition == EdgePosition::TopCenter ? content.max.y - edge : edge - content.min.y;
    // Nothing lies beyond the edge of what cannot scroll: an empty row of answers points to none.
    Item->setActive(scroll->canScroll() && beyond > 0.1f * node().worldScale().y);
}

} // namespace lt
