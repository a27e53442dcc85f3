/*
 * Copies the board's letters and the words already played out of the game.
 */
#include "model/robot/position.h"

#include "base/unicode.h"

namespace lt {

Position Position::of(const Game& game, const std::vector<std::string>& labels, Vec2i fieldsize) {
    Position position{.fieldsize = fieldsize, .diagonal = game.gameSettings.diagonal};
    for (const std::string& label : labels)
        position.thisfield += label.empty() ? emptyCell : decodeUtf8(label).front();
    // Missing labels become empty cells and surplus ones are cut, so the field has exactly one
    // letter per cell.
    position.thisfield.resize(fieldsize.area(), emptyCell);
    for (const ComposedWord& entry : game.composedWordlist)
        position.played.push_back(entry.word);
    return position;
}

} // namespace lt
