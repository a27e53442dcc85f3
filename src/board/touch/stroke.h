#pragma once

#include "base/geometry.h"

#include <vector>

// The geometry that makes a trace independent of how many motion events the device sends.
namespace lt {

enum class CellShape { square, circle };

/// One point for each of `cells` that the segment crosses, in the order of crossing. It lies inside the cell's
/// `shape` whenever any point of the segment does.
std::vector<Vec2> pointsCrossed(Vec2 from, Vec2 to, const std::vector<Rect>& cells, CellShape shape);

/// Whether the point lies in one of the four lanes that lead from `cell` to its diagonal neighbours. A lane is as
/// wide as the distance between the middles of two of the cell's sides.
bool inDiagonalLane(Vec2 point, const Rect& cell);

} // namespace lt
