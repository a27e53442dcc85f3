/*
 * Finds where a segment crosses a set of rectangles by clipping it, as fractions of its length,
 * against the x range and then the y range of each. The fractions are sorted before they become
 * points, so the result follows the stroke and not the order of the cells.
 */
#include "board/touch/stroke.h"

namespace lt {
namespace {

/// A part of a segment, in fractions of its length.
struct Stretch {
    float begin = 0;
    float end = 1;

    bool empty() const { return begin >= end; }

    /// What of it lies between `low` and `high` on an axis along which the segment goes `step` from `start`.
    Stretch between(float low, float high, float start, float step) const {
        // A segment that does not move along this axis would divide by zero below, so it keeps the
        // whole stretch or loses it all.
        if (step == 0)
            return start > low && start < high ? *this : Stretch{0, 0};
        const float atLow = (low - start) / step;
        const float atHigh = (high - start) / step;
        // A negative step reaches `high` first, hence min and max: from 10 with a step of -10, the
        // range 2 to 6 gives 0.4 to 0.8.
        return {std::max(begin, std::min(atLow, atHigh)), std::min(end, std::max(atLow, atHigh))};
    }
};

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

} // namespace

std::vector<Vec2> pointsCrossed(Vec2 from, Vec2 to, const std::vector<Rect>& cells, CellShape shape) {
    if (from == to)
        return {};
    const Vec2 step = to - from;
    std::vector<float> fractions;
    for (const Rect& cell : cells) {
        const Stretch inside =
            Stretch{}.between(cell.min.x, cell.max.x, from.x, step.x).between(cell.min.y, cell.max.y, from.y, step.y);
        if (inside.empty())
            continue;
        // Projects the centre onto the line. The foot can lie outside the cell or beyond the
        // segment's ends, so a circle clamps it to the part inside.
        const float nearestToCentre = dot(cell.center() - from, step) / dot(step, step);
        fractions.push_back(shape == CellShape::circle ? std::clamp(nearestToCentre, inside.begin, inside.end)
                                                       : (inside.begin + inside.end) / 2);
    }
    std::ranges::sort(fractions);

    std::vector<Vec2> points;
    points.reserve(fractions.size());
    for (const float fraction : fractions)
        points.push_back(lerp(from, to, fraction));
    return points;
}

bool inDiagonalLane(Vec2 point, const Rect& cell) {
    const Vec2 away = point - cell.center();
    // For a cell 10 wide, a point 20 across and 17 up differs by 3 and is in the lane; 20 and 14
    // differ by 6 and are not.
    return std::abs(std::abs(away.x) - std::abs(away.y)) < cell.width() / 2;
}

} // namespace lt
