/*
 * Holds the game's stateless rules: the starting entry, the points, the board and which cells
 * touch. The board is derived from the played words each time, so the word list and its cells are
 * the only source for it.
 */
#include "model/game/game.h"

#include "base/unicode.h"

#include <numeric>

namespace lt {

std::string gameTypeName(GameType type) {
    switch (type) {
    case GameType::single: return "single";
    case GameType::friends: return "friends";
    case GameType::online: return "online";
    case GameType::tutorial: return "tutorial";
    case GameType::none: break;
    }
    return "none";
}

ComposedWord startingWord(const GameSettings& settings) {
    std::vector<int> cells(letterCount(settings.firstword));
    // On a 5 by 5 field the cells start at 5 * 2 = 10 and run on to the right. With an even height
    // this is the lower of the two middle rows.
    std::iota(cells.begin(), cells.end(), settings.fieldsize.x * (settings.fieldsize.y / 2));
    return {.word = settings.firstword, .composed = std::move(cells)};
}

int pointsOf(const std::vector<ComposedWord>& played, int playerIndex) {
    int points = 0;
    for (const ComposedWord& entry : played)
        if (entry.PlayerIndex == playerIndex)
            points += letterCount(entry.word);
    return points;
}

std::vector<std::string> boardLetters(const Game& game) {
    const Vec2i size = game.gameSettings.fieldsize;
    std::vector<std::string> board(size.area());
    for (const ComposedWord& entry : game.composedWordlist)
        for (int position = 0; const int cell : entry.composed)
            board.at(cell) = letterAt(entry.word, position++);
    return board;
}

bool areNeighbours(int cell, int other, int width, bool diagonal) {
    // Rows and columns are compared apart so that a row's end does not touch the next row's start:
    // at width 5, cells 4 and 5 are 4 across and 1 down. Cells 6 and 12 are 1 and 1, neighbours
    // only with diagonal on.
    const int across = std::abs(cell % width - other % width);
    const int down = std::abs(cell / width - other / width);
    return (diagonal ? std::max(across, down) : across + down) == 1;
}

} // namespace lt
