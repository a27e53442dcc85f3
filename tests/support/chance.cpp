/*
 * Helps randomised tests: reads whole numbers from the environment and damages text in random
 * ways.
 */
#include "support/chance.h"

#include "base/unicode.h"

#include <array>
#include <cstdlib>

namespace lt {

int fromEnvironment(const char* name, int usual) {
    const char* value = std::getenv(name);
    // A variable that is set but is not a number makes value() throw instead of falling back to
    // usual.
    return value ? parseInt(value).value() : usual;
}

std::string Chance::damaged(std::string text) {
    static constexpr std::array numbers{"0",    "1",          "2",           "3",    "9",   "26",  "-1",
                                        "-100", "2147483647", "-2147483648", "1e30", "0.5", "null"};
    static constexpr std::array pieces{"<", "<b>", "Ё", "\xff", "?", " ", "[]", "{}", "\\", "\"", "</word>", "&"};
    constexpr std::string_view digits = "0123456789";
    const size_t at = below(text.size() + 1);
    // The search starts at a random place, so it may hit the middle of a number: from the 2 in
    // 120, only 20 is replaced.
    const size_t number = text.find_first_of(digits, at);
    switch (below(8)) {
    case 0: return text.substr(0, at);
    case 1: return text.erase(at, 1 + below(40));
    case 2: return text.insert(at, text.substr(below(text.size() + 1), 60));
    case 3: return text.insert(at, oneOf(pieces));
    default:
        // If the digits run to the end, the second search gives npos; the length is then too
        // large, and replace stops at the end of the text.
        return number == std::string::npos
                   ? text.insert(at, oneOf(pieces))
                   : text.replace(number, text.find_first_not_of(digits, number) - number, oneOf(numbers));
    }
}

} // namespace lt
