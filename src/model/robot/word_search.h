#pragma once

#include "model/robot/position.h"
#include "model/robot/word_filter.h"

#include <optional>

namespace lt {

/// Finds the first word of a list that can be played in a position.
///
/// It has two blind spots, which are part of how the robot plays: the letters after the new one keep the first path
/// found for them, and of a missing letter that a word holds twice only the first is tried as the new one.
class WordSearch {
public:
    /// The position must outlive the search.
    explicit WordSearch(const Position& position);

    std::optional<ComposedWord> RunFindWords(const WordList& words, int maxlength);

private:
    struct Cell {
        char32_t l = Position::emptyCell;
        bool be = true;              ///< still free for the path
        bool flag = false;           ///< empty and next to a letter: a place for the new one
        LetterSet around = 0;        ///< the neighbours' letters
        std::vector<int> neighbours; ///< in the order in which a path tries them
    };

    /// What `FindStr` answers when it has no position to give.
    static constexpr int noneMissing = -1;
    static constexpr int severalMissing = -2;

    void ListCellsPrepare();
    std::optional<ComposedWord> tryWord(std::string_view text, std::span<const LetterCode> codes);
    /// The position in `dword` of the one letter that the board lacks.
    int FindStr() const;
    /// Seeks a path for `dword` whose new letter is the one at `posout`.
    bool Intellect(int posout);
    /// Extends the path from `cell` with the letter at `deep`, and on in the direction `dir` to the word's end.
    bool Recursive(int cell, int deep, int dir);

    const Position& _position;
    std::u32string _boardLetters;
    WordFilter _filter;
    std::vector<Cell> nextCells;
    std::u32string dword;  ///< the word being tried
    std::vector<int> path; ///< the cell of each of its letters
};

} // namespace lt
