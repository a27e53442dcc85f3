#include "ui/widgets/edge_scroll.h"

namespace lt {

void EdgeScroll::update(float) {
    const Rect content = scroll->content->worldRect();
    const float edge = node().worldPosition().y;
    const float beyond = edgeposition == EdgePosition::TopCenter ? content.max.y - edge : edge - content.min.y;
    Item->setActive(beyond > 0.1f * node().worldScale().y);
}

} // namespace lt
