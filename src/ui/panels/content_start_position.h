#pragma once

#include "engine/scene/node.h"

namespace lt {

/// On a scroll view's content: it is back at its start whenever it is shown.
class ContentStartPosition : public Component {
protected:
    void onEnable() override { node().setAnchoredPosition({}); }
};

} // namespace lt
