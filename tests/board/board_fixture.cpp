/*
 * Starts the real game for the board tests and turns cell numbers into screen positions and
 * touches. The constructor begins to record accepted turns, start() sets up the model and then
 * runs the game, and the helpers read the result from the live field and keyboard. They go through
 * shared instances, so the field helpers need start() to have run first.
 */
#include "board/board_fixture.h"

#include "base/environment.h"
#include "base/unicode.h"
#include "flow/turns/server_controller.h"

namespace lt {

BoardFixture::BoardFixture() {
    preferences().setInt("firstconfig0", 1);
    _recording = Field::TurnAccepted.join([this](const ComposedWord& word) { accepted.push_back(word); });
    wait(0.5);
}

void BoardFixture::start(const Board& board) {
    // The board is square, with its side as long as the word in letters, not bytes: CAT gives 3 by
    // 3.
    const int side = letterCount(board.word);
    CoreController& model = CoreController::CoreBuild();
    model.chosenSettings.gametype = board.type;
    model.setUpGame({.gametype = board.type,
                     .lang = 1,
                     .fieldsize = {side, side},
                     .firstword = board.word,
                     .timer = options::noTimer,
                     .diagonal = board.diagonal});
    model.playersController.SetNamePlayers(configuration().playersname);
    ServerController::Instance->RunGame();
    wait(2);
}

Vec2 BoardFixture::at(int cell, Vec2 offset) {
    const Rect rect = field().celllist.at(cell)->node().worldRect();
    // The offset is scaled by the cell's size, so {0.5, 0} is the middle of the right edge.
    return rect.center() + rect.size() * offset;
}

std::vector<int> BoardFixture::markedCells() {
    std::vector<int> cells;
    for (const auto& marker : field().GetmarCellList)
        cells.push_back(marker->indexcell);
    return cells;
}

std::string BoardFixture::labelText() {
    return field().wordMaker->node().activeSelf() ? field().wordMaker->text->text() : "";
}

pref_alphacell& BoardFixture::keyOf(const std::string& letter) {
    for (const auto& key : keyboard().celllist)
        if (key->label->text() == letter)
            return *key;
    throw std::runtime_error("no key " + letter);
}

void BoardFixture::holdThrough(const std::vector<int>& cells) {
    press(at(cells.front()));
    // The first two movements only measure how the finger settles.
    move(at(cells.front()));
    // This starts with the first cell again: {11, 7} gives a press on 11, two movements on 11 and
    // one to 7.
    for (const int cell : cells)
        move(at(cell));
}

} // namespace lt
