/*
 * Replays a word by moving a hand from cell to cell and adding a marker to the field for the cells
 * it enters. ShowTurnHand collects the cells and marks the first; update then advances by time,
 * with finishSegment closing segments that have run out and placeHand interpolating within the
 * current one. A word of one cell gets its mark but no hand.
 */
#include "board/feedback/hand_of_fate.h"

#include "board/field/field.h"
#include "engine/scene/scene.h"
#include "model/core_controller.h"
#include "ui/tweens/fade_tweens.h"

namespace lt {

void HandOfFate::ShowTurnHand(const ComposedWord& incomposedWord) {
    // Ends a replay in progress and empties `currentPoint`, which the loop below only appends to.
    HideTurnHand();
    composedWord = incomposedWord;
    repeathand = false;
    incell = nullptr;
    for (const int index : composedWord.composed)
        if (pref_cell* cell = Field::Instance->GetGuiCellByIndex(index))
            currentPoint.push_back(cell);
    if (currentPoint.empty())
        return;

    mark(*currentPoint.front());
    if (currentPoint.size() < 2)
        return;
    Hand = prefHand.instantiate(*Content).setSizeDelta(currentPoint.front()->node().size());
    setEnabled(true);
    beginPass(normspeed);
    placeHand();
}

void HandOfFate::HideTurnHand() {
    setEnabled(false);
    destroyNode(Hand);
    currentPoint.clear();
}

void HandOfFate::beginPass(float secondsPerCell) {
    Timer = secondsPerCell;
    elapsedTime = 0;
    countstep = targetFrom = 0;
    targetTo = 1;
    Hand->getOrAdd<AnimateBaseFaderInGUI>().RunAnimateBegin();
}

// Time, not distance, ends a segment, so that a long frame neither passes a cell by nor overshoots the last.
void HandOfFate::update(float seconds) {
    // One long frame can end several segments: at 0.15 s each, 0.4 s ends two and leaves 0.1 s.
    // finishSegment may remove the hand, so `Hand` is tested in each round and again afterwards.
    for (elapsedTime += seconds; Hand && elapsedTime >= Timer;)
        finishSegment();
    if (!Hand)
        return;
    placeHand();
    if (Field::Instance->hits(Hand->worldPosition(), *currentPoint[targetTo]))
        mark(*currentPoint[targetTo]);
    scene().requestFrame();
}

void HandOfFate::finishSegment() {
    mark(*currentPoint[targetTo]);
    elapsedTime -= Timer;
    ++targetFrom;
    ++targetTo;
    // Three cells make two segments. After the last one `targetTo` is one past the end, so the
    // pass must restart or the hand must go before `currentPoint` is indexed again.
    if (++countstep < std::ssize(currentPoint) - 1)
        return;
    if (CoreController::CoreBuild().chosenSettings.gametype != GameType::tutorial) {
        HideTurnHand();
        return;
    }
    repeathand = true;
    beginPass(lowspeed);
}

void HandOfFate::placeHand() {
    const Vec2 from = currentPoint[targetFrom]->node().worldPosition();
    const Vec2 to = currentPoint[targetTo]->node().worldPosition();
    Hand->setScale(AlphaLyerContent->scale())
        .setWorldPosition(lerp(from, to, animationCurve.evaluate(elapsedTime / Timer)));
}

void HandOfFate::mark(pref_cell& cell) {
    // A cell is marked on contact and again when its segment ends; `incell` keeps the second call
    // from adding a duplicate.
    if (repeathand || incell == &cell)
        return;
    incell = cell;
    Field& field = *Field::Instance;
    // The number of markers so far is the position of the letter about to be marked: with
    // `indexinword` 2, the third marker is the inserted one.
    const bool inserted = std::ssize(field.GetmarCellList) == composedWord.insertLetter.indexinword;
    field.AddMarkCell(cell, inserted ? MarkCellType::Insert : MarkCellType::Patch, normspeed);
}

} // namespace lt
