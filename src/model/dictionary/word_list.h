#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

class WordMap;

/// One of 64 classes of letters. Within one alphabet every letter has its own; letters of different alphabets may
/// share one, so a code can rule a word out but never prove it.
using LetterCode = std::uint8_t;
/// One bit for each code.
using LetterSet = std::uint64_t;
inline constexpr size_t letterCodeCount = 64;

constexpr LetterCode codeOf(char32_t letter) {
    return letter % letterCodeCount;
}

constexpr LetterSet setOf(LetterCode code) {
    return LetterSet{1} << code;
}

/// A dictionary's words, longest first and otherwise in the dictionary's order. It never changes, so a search on
/// another thread can share it.
class WordList {
public:
    struct Word {
        LetterSet letters = 0;
        std::uint32_t firstByte = 0;
        std::uint32_t firstCode = 0;
        std::uint32_t bytes = 0;
        std::uint32_t length = 0; ///< in letters
    };

    WordList() = default;
    explicit WordList(const WordMap& dictionary);

    std::span<const Word> all() const { return _words; }
    std::span<const Word> notLongerThan(int length) const;
    std::span<const Word> ofLength(int length) const;

    std::string_view text(const Word& word) const { return {_text.data() + word.firstByte, word.bytes}; }
    std::span<const LetterCode> codes(const Word& word) const { return {_codes.data() + word.firstCode, word.length}; }

private:
    void append(std::string_view text);

    std::vector<Word> _words;
    std::string _text;
    std::vector<LetterCode> _codes;
};

} // namespace lt
