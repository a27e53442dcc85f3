#pragma once

#include "engine/scene/template.h"

namespace lt {

/// A drop shadow, kept as the sibling just behind its node for as long as that is shown.
class ShadowBG : public Component {
public:
    Template<> prefShadowBG;
    Ref<Node> pl; ///< the shadow
    bool dontdestroy = false;

    void UpdateSize();
    void UpdatePosition();

protected:
    void start() override { cast(); }
    void onEnable() override { cast(); }
    void onDisable() override;

private:
    void cast();
};

} // namespace lt
