#pragma once

#include "engine/graphics/image.h"
#include "engine/scene/template.h"

namespace lt {

/// The lights that run over the tiled background.
class BGTiledGame : public Component {
public:
    Ref<Image> subtiled; ///< the lights are its children
    Template<Image> shinetiled_pref;
    Template<Image> circleShined_pref;

    /// A wave that spreads from a screen position.
    void RunTiledCircle(float x, float y);
    /// A band that sweeps from the lower left corner to the upper right.
    void RunTiledCornerFall();

protected:
    void onEnable() override { RunTiledCornerFall(); }

private:
    Node& addLight(const Template<Image>& shape);
};

} // namespace lt
