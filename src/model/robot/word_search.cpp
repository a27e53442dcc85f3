/*
 * Turns the position into cells with neighbour lists, then returns the first listed word that
 * passes every test. The letter filter comes first because it is cheap; next the letters are
 * counted against the board, and only then are paths walked from the empty cells. The current
 * word, its path and the marks of used cells are members shared by these steps, so one object can
 * run only one search at a time.
 */
#include "model/robot/word_search.h"

#include "base/unicode.h"
#include "model/game/validation.h"

#include <algorithm>

namespace lt {
namespace {

std::vector<int> neighboursOf(int cell, const Position& position) {
    constexpr std::array<Vec2i, 8> steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}}};
    const auto [width, height] = position.fieldsize;
    std::vector<int> neighbours;
    neighbours.reserve(steps.size());
    // The four straight steps must stay in front, since without diagonals only they are taken.
    // Their order also decides which of several paths is found first.
    for (const Vec2i step : std::span(steps).first(position.diagonal ? 8 : 4)) {
        const int x = cell % width + step.x;
        const int y = cell / width + step.y;
        // Testing x and y apart stops a step from wrapping into the next row: on a board 5 wide,
        // cell 4 has no right neighbour, although cell 5 exists.
        if (x >= 0 && x < width && y >= 0 && y < height)
            neighbours.push_back(y * width + x);
    }
    return neighbours;
}

} // namespace

WordSearch::WordSearch(const Position& position) : _position(position), _boardLetters(position.thisfield) {
    std::erase(_boardLetters, Position::emptyCell);
    ListCellsPrepare();
}

void WordSearch::ListCellsPrepare() {
    const std::u32string& board = _position.thisfield;
    for (int index = 0; index < std::ssize(board); ++index) {
        Cell cell{.l = board[index], .neighbours = neighboursOf(index, _position)};
        for (const int neighbour : cell.neighbours)
            if (board[neighbour] != Position::emptyCell)
                cell.around |= setOf(codeOf(board[neighbour]));
        // An empty cell with no letter around it enters neither filter table and starts no path.
        cell.flag = cell.l == Position::emptyCell && cell.around != 0;
        if (cell.flag)
            _filter.addOpening(cell.around);
        else if (cell.l != Position::emptyCell)
            _filter.addLetter(codeOf(cell.l), cell.around);
        nextCells.push_back(std::move(cell));
    }
}

std::optional<ComposedWord> WordSearch::RunFindWords(const WordList& words, int maxlength) {
    // A move adds one letter, so 5 letters on the board allow at most 6 in a word.
    const int longest = std::min(maxlength, static_cast<int>(_boardLetters.size()) + 1);
    for (const WordList::Word& word : words.notLongerThan(longest))
        if (_filter.lacksAtMostOne(word.letters) && _filter.maySpell(words.codes(word)))
            if (auto move = tryWord(words.text(word), words.codes(word)))
                return move;
    return std::nullopt;
}

std::optional<ComposedWord> WordSearch::tryWord(std::string_view text, std::span<const LetterCode> codes) {
    dword = decodeUtf8(text);
    const int missing = FindStr();
    // A hand-edited dictionary may hold words that no game can record.
    if (missing == severalMissing || !std::ranges::all_of(dword, isBoardLetter) ||
        std::ranges::count(_position.played, text) > 0)
        return std::nullopt;

    // When the board has all the letters, any of them may be the new one, so each position is
    // tried; otherwise only the missing one is.
    const int first = missing == noneMissing ? 0 : missing;
    const int last = missing == noneMissing ? static_cast<int>(dword.size()) - 1 : missing;
    for (int posout = first; posout <= last; ++posout)
        if (_filter.mayInsert(codes, posout) && Intellect(posout))
            return ComposedWord{
                .word = std::string(text), .composed = path, .insertLetter = {encodeUtf8(dword[posout]), posout}};
    return std::nullopt;
}

// Strikes out one letter of the word for each equal one on the board. With l, e, v, e on the
// board, "level" keeps one l, and the answer is 0, the first l in the word.
int WordSearch::FindStr() const {
    std::u32string rest = dword;
    for (const char32_t letter : _boardLetters)
        if (const size_t at = rest.find(letter); at != std::u32string::npos)
            rest.erase(at, 1);
    if (rest.empty())
        return noneMissing;
    return rest.size() == 1 ? static_cast<int>(dword.find(rest.front())) : severalMissing;
}

bool WordSearch::Intellect(int posout) {
    LetterSet needed = 0;
    for (const int beside : {posout - 1, posout + 1})
        if (beside >= 0 && beside < std::ssize(dword))
            needed |= setOf(codeOf(dword[beside]));

    path.resize(dword.size());
    for (int start = 0; start < std::ssize(nextCells); ++start) {
        if (!nextCells[start].flag || (needed & ~nextCells[start].around))
            continue;
        // A failed start can leave cells marked as used, so all are freed again. The start itself
        // needs no mark: its sign for empty is not a board letter and matches nothing in the word.
        for (Cell& cell : nextCells)
            cell.be = true;
        path[posout] = start;
        // The cells taken towards the word's end stay marked during the walk to its start, so the
        // two halves cannot cross.
        if (Recursive(start, posout + 1, +1) && Recursive(start, posout - 1, -1))
            return true;
    }
    return false;
}

bool WordSearch::Recursive(int cell, int deep, int dir) {
    if (deep < 0 || deep >= std::ssize(dword))
        return true;
    for (const int index : nextCells[cell].neighbours) {
        Cell& next = nextCells[index];
        if (next.l != dword[deep] || !next.be)
            continue;
        next.be = false;
        path[deep] = index;
        if (Recursive(index, deep + dir, dir))
            return true;
        // Frees the cell for other branches; its entry in the path is overwritten by the next
        // candidate.
        next.be = true;
    }
    return false;
}

} // namespace lt
