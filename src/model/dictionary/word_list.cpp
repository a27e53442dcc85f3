/*
 * Packs a dictionary's words into flat buffers: the text, the letter codes, and one record per
 * word that points into both. The constructor fills them through append, then sorts only the
 * records if need be, since their offsets stay good in any order. The length queries are binary
 * searches that rest on the longest-first order.
 */
#include "model/dictionary/word_list.h"

#include "model/dictionary/word_map.h"

#include <algorithm>
#include <functional>

namespace lt {
namespace {

bool continuesLetter(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

WordList::WordList(const WordMap& dictionary) {
    size_t bytes = 0;
    for (size_t index = 0; index < dictionary.size(); ++index)
        bytes += dictionary.word(index).size();
    _words.reserve(dictionary.size());
    _text.reserve(bytes);
    _codes.reserve(bytes);

    for (size_t index = 0; index < dictionary.size(); ++index)
        append(dictionary.word(index));
    // The built-in dictionaries come sorted.
    if (!std::ranges::is_sorted(_words, std::greater{}, &Word::length))
        std::ranges::stable_sort(_words, std::greater{}, &Word::length);
}

void WordList::append(std::string_view text) {
    Word word{.firstByte = static_cast<std::uint32_t>(_text.size()),
              .firstCode = static_cast<std::uint32_t>(_codes.size()),
              .bytes = static_cast<std::uint32_t>(text.size())};
    // UTF-8 keeps a letter's low six bits in its last byte, so its code is there without decoding.
    for (size_t at = 0; at < text.size(); ++at) {
        // Passes over a byte while a continuation byte follows, so a letter yields one code. For
        // й, bytes D0 B9, only B9 counts: B9 % 64 = 57, the same as for U+0439.
        if (at + 1 < text.size() && continuesLetter(text[at + 1]))
            continue;
        _codes.push_back(codeOf(static_cast<unsigned char>(text[at])));
        word.letters |= setOf(_codes.back());
        ++word.length;
    }
    _text += text;
    _words.push_back(word);
}

std::span<const WordList::Word> WordList::notLongerThan(int length) const {
    const auto tooLong = [length](const Word& word) { return static_cast<int>(word.length) > length; };
    return {std::ranges::partition_point(_words, tooLong), _words.end()};
}

// With lengths 5, 4, 4, 3, the suffix for 4 begins at record 1 and the one for 3 at record 3,
// which leaves records 1 and 2.
std::span<const WordList::Word> WordList::ofLength(int length) const {
    return {notLongerThan(length).begin(), notLongerThan(length - 1).begin()};
}

} // namespace lt
