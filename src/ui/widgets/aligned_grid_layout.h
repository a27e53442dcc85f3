#pragma once

#include "engine/layout/grid_layout.h"

namespace lt {

/// A grid that aligns its last, incomplete line on its own.
class AlignedGridLayout : public GridLayout {
protected:
    void arrange(Vec2 size) override;
};

} // namespace lt
