/*
 * Lays out children in equal cells. `shapeFor` derives the columns and rows from the number of
 * children and the room, and both measuring and `arrange` rely on it. Measuring leaves the wanted
 * direction unbounded, while `arrange` passes the real size.
 */
#include "engine/layout/grid_layout.h"

namespace lt {
namespace {

// Small enough for an `int`, so the clamped quotient below can be converted.
constexpr float unbounded = 1e9f;

int linesFor(int count, int perLine) {
    // Rounds up: 7 children at 3 per line need 3 lines. The first case also keeps the sum from
    // overflowing when `perLine` is the largest `int`.
    return count <= perLine ? 1 : (count + perLine - 1) / perLine;
}

int cellsThatFit(float room, float cell, float spacing) {
    if (cell + spacing <= 0)
        return std::numeric_limits<int>::max();
    // The last cell needs no spacing after it, so one is added to the room: 320 holds (320 + 10) /
    // 110 = 3 cells of 100 with spacing 10. The small extra absorbs rounding, and at least one
    // cell always fits.
    return static_cast<int>(std::clamp((room + spacing + 0.001f) / (cell + spacing), 1.f, unbounded));
}

} // namespace

GridLayout::Shape GridLayout::shapeFor(int count, Vec2 size) const {
    const int fixed = std::max(constraintCount, 1);
    const Vec2 room = size - padding.total();
    Vec2i most{cellsThatFit(room.x, cellSize.x, spacing.x), cellsThatFit(room.y, cellSize.y, spacing.y)};
    if (constraint == Constraint::fixedColumnCount)
        most = {fixed, linesFor(count, fixed)};
    else if (constraint == Constraint::fixedRowCount)
        most = {linesFor(count, fixed), fixed};

    const bool across = startAxis == Axis::horizontal;
    const int perLine = across ? most.x : most.y;
    // The block shrinks to the cells in use, but children still wrap at `perLine`. In a flexible
    // grid the lines are capped by the room: 5 children at 2 per line with room for 2 lines give a
    // 2 by 2 block, and the fifth lands beyond it.
    const int along = std::min(perLine, std::max(count, 1));
    const int lines = std::min(across ? most.y : most.x, linesFor(count, perLine));
    return {across ? Vec2i{along, lines} : Vec2i{lines, along}, perLine};
}

Vec2 GridLayout::spaceFor(Vec2i cells) const {
    return (cellSize + spacing) * Vec2{static_cast<float>(cells.x), static_cast<float>(cells.y)} - spacing;
}

Vec2 GridLayout::cellOffset(int index, const Shape& shape) const {
    Vec2i cell{index % shape.perLine, index / shape.perLine};
    if (startAxis == Axis::vertical)
        std::swap(cell.x, cell.y);
    if (startCorner == Corner::upperRight || startCorner == Corner::lowerRight)
        cell.x = shape.cells.x - 1 - cell.x;
    if (startCorner == Corner::lowerLeft || startCorner == Corner::lowerRight)
        cell.y = shape.cells.y - 1 - cell.y;
    // Adding the spacing undoes the subtraction in `spaceFor`: column 2 begins at 2 * 110 = 220.
    return spaceFor(cell) + spacing;
}

float GridLayout::neededWidth() const {
    return spaceFor(shapeFor(static_cast<int>(items().size()), {unbounded, node().size().y}).cells).x +
           padding.total().x;
}

float GridLayout::neededHeight(float width) const {
    // `shapeFor` counts at least one line, which an empty grid should not take up.
    if (items().empty())
        return padding.total().y;
    return spaceFor(shapeFor(static_cast<int>(items().size()), {width, unbounded}).cells).y + padding.total().y;
}

void GridLayout::arrange(Vec2 size) {
    const auto children = items();
    const Shape shape = shapeFor(static_cast<int>(children.size()), size);
    const Vec2 start = startOffset(spaceFor(shape.cells), size);
    for (int index = 0; Node * child : children)
        put(*child, start + cellOffset(index++, shape), cellSize);
}

} // namespace lt
