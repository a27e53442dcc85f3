/*
 * Collects letter sets from the board and tests words against them pair by pair.
 */
#include "model/robot/word_filter.h"

namespace lt {

void WordFilter::addLetter(LetterCode code, LetterSet around) {
    _onBoard |= setOf(code);
    _touching[code] |= around;
}

// Around an opening with a and b, both letters gain the set {a, b}.
void WordFilter::addOpening(LetterSet around) {
    for (LetterCode code = 0; code < letterCodeCount; ++code)
        if (around & setOf(code))
            _bridged[code] |= around;
}

bool WordFilter::maySpell(std::span<const LetterCode> word) const {
    size_t gap = 0;
    while (gap + 1 < word.size() && touch(word[gap], word[gap + 1]))
        ++gap;
    // The first two letters that lie apart can be joined only by making one of them the new letter.
    return gap + 1 >= word.size() || mayInsert(word, gap + 1) || mayInsert(word, gap);
}

// Pairs that include the new letter are not tested, as it is not on the board yet. In a
// five-letter word with position 2, letters 1 and 3 must share an opening, and the pairs 0-1 and
// 3-4 must touch.
bool WordFilter::mayInsert(std::span<const LetterCode> word, size_t position) const {
    const bool inside = position > 0 && position + 1 < word.size();
    if (inside && !(_bridged[word[position - 1]] & setOf(word[position + 1])))
        return false;
    for (size_t at = position + 1; at + 1 < word.size(); ++at)
        if (!touch(word[at], word[at + 1]))
            return false;
    for (size_t at = 0; at + 1 < position; ++at)
        if (!touch(word[at], word[at + 1]))
            return false;
    return true;
}

} // namespace lt
