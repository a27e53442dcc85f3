#pragma once

#include "engine/input/pointer_listener.h"
#include "engine/scene/node.h"

namespace lt {

/// Reports taps on the links of its node's label.
class RichLinkDetector : public Component, public PointerListener {
public:
    /// With the detector's `namepanel` and the link's id.
    static inline Signal<std::string, std::string> ProLikAction;

    /// The heading of whatever a link of this label opens.
    std::string namepanel;

    void onPointerClick(Vec2 position) override;
};

} // namespace lt
