#pragma once

#include "engine/graphics/image.h"

namespace lt {

/// Centres the pattern of its node's tiled image: the partial tiles are shared between opposite edges.
class AutoTiled : public Component {
public:
    Ref<Image> m_image;

protected:
    void start() override;

private:
    void centre();
};

} // namespace lt
