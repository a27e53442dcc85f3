#pragma once

#include "engine/layout/layout.h"

namespace lt {

/// Children in equal cells. A subclass may replace `arrange` and keep the measuring.
class GridLayout : public Layout {
public:
    enum class Corner { upperLeft, upperRight, lowerLeft, lowerRight };
    enum class Axis { horizontal, vertical };
    enum class Constraint { flexible, fixedColumnCount, fixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::upperLeft;
    Axis startAxis = Axis::horizontal;
    Constraint constraint = Constraint::flexible;
    int constraintCount = 2;

    float neededWidth() const override;
    float neededHeight(float width) const override;

protected:
    /// How `count` children fill a node of some size.
    struct Shape {
        Vec2i cells;     ///< the columns and rows in use
        int perLine = 1; ///< along the start axis
    };

    void arrange(Vec2 size) override;

    Shape shapeFor(int count, Vec2 size) const;
    Vec2 spaceFor(Vec2i cells) const;
    /// Of child `index`, from the block's upper left with y pointing down.
    Vec2 cellOffset(int index, const Shape& shape) const;
};

} // namespace lt
