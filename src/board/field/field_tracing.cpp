/*
 * Turns touch phases into a path of cells. ToShift passes finger positions to followFinger, which
 * works out the points crossed since the last one, and ComposedCells enters or steps back to the
 * cell found at each point. The isAccess flags decide which cell may come next: PrepareAction sets
 * them for the first cell and TouchAroundCell again after a cell is taken. The path itself is
 * fieldTurn.compostletter, the cell awaiting a new letter is fieldTurn.insertcell, and tempcell
 * stops a resting finger from being handled twice.
 */
#include "board/field/field.h"

#include "board/feedback/direction_indicator.h"
#include "board/keyboard/alpha_controller.h"
#include "board/touch/action_controller.h"
#include "board/touch/stroke.h"
#include "model/config/core_config_controller.h"

namespace lt {
namespace {

constexpr float markerSeconds = 0.1f;
// The {0, 0} entry is the cell itself, so PrepareAction opens the lettered cells as well as their
// surroundings.
constexpr std::array<Vec2i, 9> around{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

} // namespace

void Field::ToShift(const TapController::ResultatTap& resultat) {
    using Phase = TapController::Phase;
    TapController& touch = *ActionController::Instance->tapController;
    // The front cell is read below, so an empty list has to leave here. An open keyboard ends the
    // drag, so the path can't change beneath it.
    if (celllist.empty() || AlphaController::Instance->isOpen()) {
        touch.UnTap();
        return;
    }
    if (resultat.action == Phase::Began) {
        touch.fitDeadZoneTo(celllist.front()->node());
        // Without this reset, followFinger would draw its first segment from wherever the previous
        // drag ended.
        _finger = resultat.tapposnooffset;
        PreTurn();
    }
    if (resultat.action != Phase::Began && resultat.action != Phase::Moved && resultat.action != Phase::Ended)
        return;
    for (const Vec2 position : resultat.passed)
        followFinger(position);
    // The resulting position follows the passed ones, so cells join in the order the finger met
    // them, and the last cell is in the path before ComposedResult runs.
    followFinger(resultat.tapposnooffset);
    if (resultat.action == Phase::Ended && fieldIsActive)
        ComposedResult();
}

void Field::followFinger(Vec2 to) {
    // The finger is recorded even while the field is inactive, so a later segment doesn't start
    // from an outdated place.
    const Vec2 from = std::exchange(_finger, to);
    if (!fieldIsActive)
        return;
    std::vector<Rect> cells;
    for (const auto& cell : celllist)
        cells.push_back(cell->node().worldRect());
    for (const Vec2 position : pointsCrossed(from, to, cells, diagonal ? CellShape::circle : CellShape::square))
        ComposedCells(position);
    ComposedCells(to);
}

void Field::ComposedCells(Vec2 position) {
    Cell* cell = diagonal ? TapController::PosCastMouse(position, celllist)
                          : TapController::PosCastMouseCorner(position, celllist);
    if (!cell || tempcell == cell || !cell->isAccess || onlyGrazes(position, *cell))
        return;
    tempcell = cell;
    // Stepping back is tried before the length limit is checked. With a limit of 5, a path of 5
    // cells refuses a sixth but can still be shortened.
    if (!BackCell(cell->indexcell)) {
        if (std::ssize(fieldTurn.compostletter) >= CoreConfigController::limitswordlength)
            return;
        extendPath(*cell);
    }
    showPathWord();
    TouchAroundCell(*cell);
}

// No finger draws a diagonal exactly, and the circles beside it leave it only a fifth of a cell to stray.
bool Field::onlyGrazes(Vec2 position, const Cell& cell) const {
    if (!diagonal || fieldTurn.compostletter.empty())
        return false;
    const Cell& last = *fieldTurn.compostletter.back();
    // Refuses a cell beside the last one while the finger is still inside the last cell's diagonal
    // lane, so a slightly crooked diagonal doesn't pick up the cell next to it.
    return areNeighbours(cell.indexcell, last.indexcell, fieldsize.x, false) &&
           inDiagonalLane(position, last.node().worldRect());
}

bool Field::BackCell(int indexcell) {
    auto& path = fieldTurn.compostletter;
    // Knowing that the cell is in the path is what lets the loop below stop before the path runs
    // empty. With path 3, 4, 9, 8, a return to 4 removes 8 and 9 and leaves 3, 4.
    if (!CheckCellInPatchMark(*celllist[indexcell]))
        return false;
    if (path.back()->indexcell == indexcell)
        return true;
    for (; path.back()->indexcell != indexcell; path.pop_back()) {
        if (path.back()->letter() == Cell::noLetter)
            dropPendingCell();
        DestroyLastMarkCell();
    }
    playStep();
    return true;
}

void Field::extendPath(Cell& cell) {
    if (cell.isEmpty() || cell.letter() == Cell::noLetter) {
        // Only one cell can be pending. The call blanks the old one, which may be this very cell,
        // so the placeholder has to be written afterwards.
        dropPendingCell();
        fieldTurn.insertcell = cell;
        cell.label->setText(Cell::noLetter);
        AddMarkCell(cell, MarkCellType::Target, markerSeconds);
    }
    fieldTurn.compostletter.push_back(cell);
    // One such mark is added for each cell pushed, matching the one that BackCell destroys for
    // each cell popped.
    AddMarkCell(cell, fieldTurn.insertcell == &cell ? MarkCellType::Insert : MarkCellType::Patch, markerSeconds);
}

void Field::PrepareAction() {
    for (const auto& cell : celllist)
        cell->isAccess = false;
    for (const auto& cell : celllist) {
        if (cell->isEmpty() || cell == fieldTurn.insertcell)
            continue;
        for (const Vec2i offset : around)
            if (Cell* neighbour = neighbourOf(*cell, offset))
                neighbour->isAccess = true;
    }
    VisibleMarkLetterCanStand(true);
    directionIndicator->DropDirectional();
}

void Field::TouchAroundCell(const Cell& cell) {
    // One new letter per path: once the pending cell is in it, empty neighbours stay closed.
    const bool mayInsert = !GetTargetInPath();
    for (const auto& other : celllist)
        other->isAccess = false;
    for (const Vec2i offset : around) {
        Cell* neighbour = neighbourOf(cell, offset);
        const bool open = neighbour && (mayInsert || !neighbour->isEmpty());
        if (open)
            neighbour->isAccess = true;
        directionIndicator->SetDirectionActive(DirectionIndicator::indexOf(offset), open,
                                               open && CheckCellInPatchMark(*neighbour));
    }
    // Comes after the flags are cleared, so the finger can return to any traced cell, however far
    // back.
    for (const auto& traced : fieldTurn.compostletter)
        traced->isAccess = true;
    VisibleMarkLetterCanStand(mayInsert);
}

} // namespace lt
