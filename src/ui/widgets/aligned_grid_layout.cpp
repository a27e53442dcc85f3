/*
 * Places the children in order, with the last line offset by a shape just as long as that line.
 */
#include "ui/widgets/aligned_grid_layout.h"

namespace lt {

void AlignedGridLayout::arrange(Vec2 size) {
    const std::vector<Node*> children = items();
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;

    const Shape whole = shapeFor(count, size);
    // From 1 to `perLine`: at 3 a line, 7 children leave 1 and 6 leave 3, not 0.
    const int inLastLine = (count - 1) % whole.perLine + 1;
    Shape lastLine = whole;
    (startAxis == Axis::horizontal ? lastLine.cells.x : lastLine.cells.y) = inLastLine;

    for (int i = 0; i < count; ++i) {
        const Shape& shape = i < count - inLastLine ? whole : lastLine;
        put(*children[i], startOffset(spaceFor(shape.cells), size) + cellOffset(i, shape), cellSize);
    }
}

} // namespace lt
