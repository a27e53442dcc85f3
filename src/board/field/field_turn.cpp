/*
 * Resets the board between turns and spells the word that the path makes. The resets build on one
 * another: ClearAllMark drops the pending letter and calls ClearTurn, which empties the path
 * through PreTurn and reopens the cells through PrepareAction. They all work on fieldTurn, which
 * the tracing code fills.
 */
#include "board/field/field.h"

#include "board/feedback/hand_of_fate.h"
#include "board/feedback/word_maker.h"
#include "board/keyboard/alpha_controller.h"
#include "board/touch/action_controller.h"
#include "flow/history/gui_composed_word_list.h"
#include "model/core_controller.h"

namespace lt {
namespace {

void endDrag() {
    ActionController::Instance->tapController->UnTap();
}

} // namespace

void Field::BlockField() {
    endDrag();
    fieldIsActive = false;
    AlphaController::Instance->ActionHidePanel();
    closeAddWordQuestion();
}

void Field::PrepareField() {
    UpdateLettersList(CoreController::CoreBuild().game);
    ClearAllMark();
    MarkLetterCanStand();
}

void Field::ClearAllMark() {
    dropPendingCell();
    DropLettersCellsField();
    ClearTurn();
}

void Field::ClearTurn() {
    endDrag();
    closeAddWordQuestion();
    // With the keyboard closed, a pending cell survives this call; with it open, the cell is given
    // up together with the keyboard.
    if (AlphaController::Instance->isOpen()) {
        AlphaController::Instance->ActionHidePanel();
        dropPendingCell();
    }
    PreTurn();
    PrepareAction();
}

void Field::PreTurn() {
    GUIComposedWordList::Instance->ClearAllMarkWord();
    ClearMarkCells();
    ClearArrow();
    handOfFate->HideTurnHand();
    fieldTurn.compostletter.clear();
    showPathWord();
    // Otherwise ComposedCells would ignore a new trace that starts on the cell where the last one
    // ended.
    tempcell = nullptr;
}

void Field::dropPendingCell() {
    // The reference is emptied as it is read, so a second call finds no pending cell and only
    // clears the mark.
    if (const Ref<Cell> pending = std::exchange(fieldTurn.insertcell, {}))
        pending->label->setText("");
    ClearInsertMarkCell();
}

void Field::ShowFieldTurn(const ComposedWord& composedWord) {
    ClearAllMark();
    handOfFate->ShowTurnHand(composedWord);
}

void Field::showPathWord() {
    wordMaker->setLabel(ComposedWordWordByPath());
}

Field::Cell* Field::GetTargetInPath() const {
    // Null means either that no cell is pending or that the path doesn't run through it.
    Cell* pending = fieldTurn.insertcell.get();
    return pending && CheckCellInPatchMark(*pending) ? pending : nullptr;
}

bool Field::CheckCellInPatchMark(const Cell& pref_Cell) const {
    return std::ranges::any_of(fieldTurn.compostletter,
                               [&](const auto& cell) { return cell->indexcell == pref_Cell.indexcell; });
}

ComposedWord Field::ComposedWordWordByPath() const {
    ComposedWord traced;
    if (fieldTurn.insertcell)
        traced.insertLetter.letter = fieldTurn.insertcell->letter();
    for (const auto& cell : fieldTurn.compostletter) {
        // Taken before the cell is added, so it counts the cells ahead: path 7, 8, 12 with 8
        // pending gives 1. The count comes from composed, because a letter in word may take
        // several bytes.
        if (cell == fieldTurn.insertcell)
            traced.insertLetter.indexinword = static_cast<int>(traced.composed.size());
        traced.word += cell->letter();
        traced.composed.push_back(cell->indexcell);
    }
    return traced;
}

} // namespace lt
