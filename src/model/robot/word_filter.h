#pragma once

#include "model/dictionary/word_list.h"

#include <array>

namespace lt {

/// Rules out most words without walking the board. It knows which letters lie next to each other and which lie
/// next to one empty cell, and it only ever rules out what no path could spell.
class WordFilter {
public:
    /// A cell with that letter, and the letters around it.
    void addLetter(LetterCode code, LetterSet around);
    /// An empty cell, by the letters around it.
    void addOpening(LetterSet around);

    /// False when two or more of these letters are not on the board.
    bool lacksAtMostOne(LetterSet letters) const {
        const LetterSet missing = letters & ~_onBoard;
        return (missing & (missing - 1)) == 0;
    }

    /// False when the word cannot be spelled, wherever the new letter goes.
    bool maySpell(std::span<const LetterCode> word) const;
    /// False when it cannot be spelled with its letter at `position` as the new one.
    bool mayInsert(std::span<const LetterCode> word, size_t position) const;

private:
    bool touch(LetterCode first, LetterCode second) const { return _touching[first] & setOf(second); }

    LetterSet _onBoard = 0;
    /// For each letter, those next to it.
    std::array<LetterSet, letterCodeCount> _touching{};
    /// For each letter, those that share an empty neighbour with it.
    std::array<LetterSet, letterCodeCount> _bridged{};
};

} // namespace lt
