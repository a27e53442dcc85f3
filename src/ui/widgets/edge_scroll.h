#pragma once

#include "engine/controls/scroll_view.h"

namespace lt {

/// Shows `Item` while the scroll view's content reaches beyond this node's position, which marks the view's edge.
class EdgeScroll : public Component {
public:
    enum class EdgePosition { TopCenter, BottomCenter };

    Ref<ScrollView> scroll;
    Ref<Node> Item;
    EdgePosition edgeposition = EdgePosition::TopCenter;

protected:
    void update(float seconds) override;
};

} // namespace lt
