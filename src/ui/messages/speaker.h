#pragma once

#include "engine/scene/node.h"

namespace lt {

/// Someone at whose avatar a speech bubble can point. The bubble goes when its speaker goes.
class Speaker : public Component {
public:
    Ref<Node> CloudMessage;

    virtual Node& avatarIcon() const = 0;

protected:
    /// Overrides call this.
    void onDestroy() override { destroyNode(CloudMessage); }
};

} // namespace lt
