/*
 * Turns pointer events into results that go out through one signal, and hit-tests cells against a
 * position. A press sets isTap, and movements or ends without it are dropped. The first movements
 * after a press raise nothing: settle() either cancels the slide or, once the finger has left the
 * dead zone, queues the position for the next report.
 */
#include "board/touch/tap_controller.h"

#include "board/field/pref_cell.h"
#include "engine/input/raycast.h"
#include "engine/scene/scene.h"

namespace lt {
namespace {

constexpr int settlingMovements = 2;

pref_cell* firstHit(Vec2 pos, const std::vector<Ref<pref_cell>>& cells, bool (*hits)(Vec2, const pref_cell&)) {
    const auto found = std::ranges::find_if(cells, [&](const auto& cell) { return hits(pos, *cell); });
    // Where several cells match, the first in the list wins; without a match the result is null.
    return found == cells.end() ? nullptr : found->get();
}

} // namespace

void TapController::awake() {
    resultatTap = {};
    listen(scene().paused, [this](bool paused) {
        if (paused)
            TapEnded();
    });
    listen(scene().focused, [this](bool focused) {
        if (!focused)
            TapEnded();
    });
}

void TapController::onPointerDown(Vec2 position) {
    waitcount = 0;
    isTap = true;
    resultatTap = {};
    resultatTap.startposition = position;
    report(Phase::Began, position);
}

void TapController::onPointerMove(Vec2 position) {
    if (!isTap)
        return;
    // A dead zone of 0 turns settling off, and the very first movement is reported.
    if (waitcount < settlingMovements && distoffset > 0)
        settle(position);
    else
        report(Phase::Moved, position);
}

void TapController::TapEnded() {
    // The flag is cleared before the report, so a pause, a loss of focus and a lifted finger that
    // come together end the press once.
    if (std::exchange(isTap, false))
        report(Phase::Ended, scene().input().pointerPosition());
}

void TapController::fitDeadZoneTo(const Node& target) {
    distoffset = target.worldRect().width() / 4;
}

void TapController::settle(Vec2 position) {
    ++waitcount;
    const Vec2 slide = position - resultatTap.startposition;
    const bool left = slide.length() >= distoffset;
    // Pressed at (100, 100) and settled at (104, 100), the finger gets a delta of (-4, 0), and a
    // later position (150, 100) is reported as (146, 100). A slide that reaches the radius is a
    // real movement and is not undone.
    resultatTap.deltaposition = left ? Vec2{} : -slide;
    if (left)
        resultatTap.passed.push_back(position);
}

void TapController::report(Phase phase, Vec2 position) {
    resultatTap.action = phase;
    resultatTap.tapposnooffset = position + resultatTap.deltaposition;
    onCompletedResultat(resultatTap);
    // Cleared only after the listeners have run, so that what settle() queued is delivered once,
    // with whichever result comes next, even the end.
    resultatTap.passed.clear();
}

std::vector<Node*> TapController::RaycastMouse(Vec2 pos) {
    return raycast(pos);
}

bool TapController::CheckCastMouse(Vec2 pos, const pref_cell& item) {
    const Rect cell = item.node().worldRect();
    return (pos - cell.center()).length() <= cell.height() / 2;
}

pref_cell* TapController::PosCastMouse(Vec2 pos, const std::vector<Ref<pref_cell>>& celllist) {
    return firstHit(pos, celllist, CheckCastMouse);
}

bool TapController::CheckCastMouseCorner(Vec2 pos, const pref_cell& item) {
    const Rect cell = item.node().worldRect();
    return pos.x > cell.min.x && pos.x < cell.max.x && pos.y > cell.min.y && pos.y < cell.max.y;
}

pref_cell* TapController::PosCastMouseCorner(Vec2 pos, const std::vector<Ref<pref_cell>>& celllist) {
    return firstHit(pos, celllist, CheckCastMouseCorner);
}

} // namespace lt
