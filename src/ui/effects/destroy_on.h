#pragma once

#include "engine/scene/node.h"

namespace lt {

/// Destroys its node when it is hidden, so that no frozen effect is there when its screen comes back.
class destroyon : public Component {
protected:
    void onDisable() override { node().destroy(); }
};

} // namespace lt
