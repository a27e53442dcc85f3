/*
 * Works on UTF-8 by letters, each a single code point, with utf8proc doing the decoding. Decoding,
 * counting, ranges and case mapping all advance through `takeLetter`, which uses up at least one
 * byte each time, so that loops over malformed text end as well. Splitting, joining and replacing
 * compare bytes and need no decoding.
 */
#include "base/unicode.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <utf8proc.h>

namespace lt {
namespace {

constexpr char32_t replacement = U'\uFFFD';

/// Removes the first letter from a text that is not empty, and returns it.
char32_t takeLetter(std::string_view& text) {
    utf8proc_int32_t letter = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    // A negative length reports malformed bytes. One byte is then dropped and counts as one
    // replacement letter, so "a", a stray 0xFF and "b" make three letters.
    const auto length = utf8proc_iterate(bytes, std::ssize(text), &letter);
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? letter : replacement;
}

void appendLetter(std::string& text, char32_t letter) {
    // Four bytes hold the longest UTF-8 letter. For a value above U+10FFFF the length is 0, and
    // nothing is appended.
    utf8proc_uint8_t bytes[4];
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(letter), bytes);
    text.append(reinterpret_cast<const char*>(bytes), length);
}

std::string mapLetters(std::string_view text, auto map) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty())
        appendLetter(result, map(static_cast<utf8proc_int32_t>(takeLetter(text))));
    return result;
}

/// Whole letters and no NUL: what `validUtf8` gives back as it was, as it does nearly every text.
bool isClean(std::string_view text) {
    while (!text.empty()) {
        // Plain ASCII passes without a call to utf8proc. NUL is kept out of this shortcut so that
        // the check below refuses it.
        if (const auto byte = static_cast<unsigned char>(text.front()); byte != 0 && byte < 0x80) {
            text.remove_prefix(1);
            continue;
        }
        utf8proc_int32_t letter = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &letter);
        if (length <= 0 || letter == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

// A count of zero or less skips nothing, and one beyond the end gives an empty view.
std::string_view skipLetters(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count)
        takeLetter(text);
    return text;
}

bool isSpace(char32_t letter) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(letter));
    // Tab to carriage return are control characters by category, so they are tested by value. The
    // no-break space is in category Zs and counts as a space.
    return (letter >= U'\t' && letter <= U'\r') || category == UTF8PROC_CATEGORY_ZS ||
           category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

std::string_view lastLetter(std::string_view text) {
    // The text must not be empty. Continuation bytes have the form 10xxxxxx, so in the bytes 61 E2
    // 82 AC this steps back from index 3 to 1.
    size_t start = text.size() - 1;
    while (start > 0 && (text[start] & 0xC0) == 0x80)
        --start;
    return text.substr(start);
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty())
        letters += takeLetter(text);
    return letters;
}

std::string encodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters)
        appendLetter(text, letter);
    return text;
}

std::string encodeUtf8(char32_t letter) {
    return encodeUtf8({&letter, 1});
}

std::string validUtf8(std::string_view text) {
    if (isClean(text))
        return std::string(text);
    return mapLetters(text, [](char32_t letter) { return letter == 0 ? replacement : letter; });
}

int letterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count)
        takeLetter(text);
    return count;
}

int alphabeticCount(std::string_view text) {
    int count = 0;
    while (!text.empty()) {
        const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(takeLetter(text)));
        // Relies on utf8proc numbering the letter categories in a row, from Lu to Lo; digits and
        // punctuation lie outside.
        count += category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
    }
    return count;
}

std::string letterRange(std::string_view text, int first, int count) {
    const auto rest = skipLetters(text, first);
    // The length is what the second skip used up. For "héllo", 1 and 2, `rest` is "éllo" with 5
    // bytes, "lo" with 2 remains, and the 3 bytes of "él" are returned.
    return std::string(rest.substr(0, rest.size() - skipLetters(rest, count).size()));
}

std::string letterAt(std::string_view text, int position) {
    // A negative position needs its own check, as `skipLetters` would take it for 0 and give the
    // first letter.
    return position < 0 ? "" : letterRange(text, position, 1);
}

std::string toUpper(std::string_view text) {
    return mapLetters(text, utf8proc_toupper);
}

std::string toLower(std::string_view text) {
    return mapLetters(text, utf8proc_tolower);
}

std::string trimmed(std::string_view text) {
    for (auto rest = text; !rest.empty() && isSpace(takeLetter(rest));)
        text = rest;
    while (!text.empty()) {
        auto last = lastLetter(text);
        const size_t bytes = last.size();
        // Bytes left in `last` mean that it was not one whole letter, as with a space followed by
        // a stray continuation byte. Trimming stops there and keeps them.
        if (!isSpace(takeLetter(last)) || !last.empty())
            break;
        text.remove_suffix(bytes);
    }
    return std::string(text);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` changes nothing, since `split` then returns the text as one piece.
    return text.find(from) == std::string_view::npos ? std::string(text) : join(split(text, from), to);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // Separators at either end or side by side give empty pieces, and an empty text gives one, so
    // `join` with the same separator restores the text.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::optional<int> parseInt(std::string_view text) {
    const std::string digits = trimmed(text);
    // `from_chars` takes a minus but no plus, so one plus is skipped by hand. "+-5" keeps its plus
    // and is refused.
    const bool plus = digits.starts_with('+') && !digits.starts_with("+-");
    const char* end = digits.data() + digits.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data() + plus, end, value);
    // Comparing `stop` with `end` refuses "12a"; a number too large for an int sets `error`.
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace lt
