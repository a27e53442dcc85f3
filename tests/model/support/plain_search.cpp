/*
 * Finds a move by plain trial: takes the words in dictionary order, drops those that need more
 * than one letter the board lacks, and tries to lay the others through an empty cell beside a
 * letter. The grid is laid out once per search; for each inserted position, the word is then
 * walked depth-first from the opening to its end and back to its start. The current word and the
 * path marks are members that these steps share, so the path can be read off only after both walks
 * have succeeded.
 */
#include "model/support/plain_search.h"

#include "base/unicode.h"

#include <algorithm>

namespace lt {
namespace {

/// -1 when the board has every letter, -2 when it lacks several, else the position of the one it lacks.
int letterCheck(const std::u32string& word, const std::u32string& onBoard) {
    std::u32string rest = word;
    for (const char32_t letter : onBoard) {
        if (const size_t at = rest.find(letter); at != std::u32string::npos)
            rest.erase(at, 1);
        if (rest.empty())
            return -1;
    }
    // Gives the first place of the lacking letter only: with C, A and T on the board, TACT leaves
    // one T over and the answer is 0, not 3.
    return rest.size() == 1 ? static_cast<int>(word.find(rest[0])) : -2;
}

} // namespace

PlainSearch::PlainSearch(const WordList& words) {
    for (const WordList::Word& word : words.all())
        _words.push_back(decodeUtf8(words.text(word)));
}

std::optional<ComposedWord> PlainSearch::find(const Position& position, int maxlength) {
    buildGrid(position);
    std::u32string onBoard = position.thisfield;
    std::erase(onBoard, Position::emptyCell);
    std::vector<std::u32string> played;
    for (const std::string& word : position.played)
        played.push_back(decodeUtf8(word));

    for (const std::u32string& word : _words) {
        // A move adds one letter, so a word may exceed the letters on the board by one at most.
        if (word.size() > onBoard.size() + 1 || std::ssize(word) > maxlength || std::ranges::count(played, word) > 0)
            continue;
        _word = word;
        const int missing = letterCheck(word, onBoard);
        if (missing >= 0)
            if (auto move = place(missing))
                return move;
        // With every letter on the board, any one of them may be the inserted one, so each
        // position is tried.
        for (int inserted = 0; missing == -1 && inserted < std::ssize(word); ++inserted)
            if (auto move = place(inserted))
                return move;
    }
    return std::nullopt;
}

void PlainSearch::buildGrid(const Position& position) {
    _size = position.fieldsize;
    _steps = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    if (position.diagonal)
        _steps.insert(_steps.end(), {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}});
    _grid.clear();
    for (const char32_t letter : position.thisfield)
        _grid.push_back({.letter = letter});

    for (int y = 0; y < _size.y; ++y)
        for (int x = 0; x < _size.x; ++x)
            for (const auto [dx, dy] : _steps)
                if (at(x, y).letter != Position::emptyCell && inside(x + dx, y + dy) &&
                    at(x + dx, y + dy).letter == Position::emptyCell)
                    at(x + dx, y + dy).opening = true;
}

std::optional<ComposedWord> PlainSearch::place(int inserted) {
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            if (!at(x, y).opening)
                continue;
            // Marks left by an earlier opening would block cells or show up in the path.
            for (Cell& cell : _grid) {
                cell.free = true;
                cell.path = -1;
            }
            at(x, y).path = inserted;
            // The forward walk comes first and keeps its marks, so the walk back cannot reuse its
            // cells. If the walk back fails, this opening is given up without another forward
            // path.
            if (inserted < std::ssize(_word) - 1 && !reachesEnd(x, y, inserted + 1, +1))
                continue;
            if (inserted > 0 && !reachesEnd(x, y, inserted - 1, -1))
                continue;
            return markedPath(inserted);
        }
    }
    return std::nullopt;
}

bool PlainSearch::reachesEnd(int x, int y, int deep, int dir) {
    _complete = false;
    extend(x, y, deep, dir);
    return _complete;
}

void PlainSearch::extend(int x, int y, int deep, int dir) {
    // For CAB with position 1 inserted, the forward walk ends at 3 and the walk back at -1.
    if (deep < 0 || deep >= std::ssize(_word)) {
        _complete = true;
        return;
    }
    at(x, y).free = false;
    for (const auto [dx, dy] : _steps) {
        if (!inside(x + dx, y + dy))
            continue;
        Cell& next = at(x + dx, y + dy);
        if (next.letter != _word[deep] || !next.free)
            continue;
        next.free = false;
        next.path = deep;
        extend(x + dx, y + dy, deep + dir, dir);
        if (_complete)
            return;
    }
    // A dead end releases its cell for other paths; success returns earlier and keeps the marks.
    at(x, y).free = true;
    at(x, y).path = -1;
}

ComposedWord PlainSearch::markedPath(int inserted) const {
    ComposedWord move{.word = encodeUtf8(_word), .insertLetter = {encodeUtf8(_word[inserted]), inserted}};
    for (int position = 0; position < std::ssize(_word); ++position)
        move.composed.push_back(static_cast<int>(std::ranges::find(_grid, position, &Cell::path) - _grid.begin()));
    return move;
}

} // namespace lt
