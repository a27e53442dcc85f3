#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout. Lengths and positions here count letters (code points), never bytes.
namespace lt {

/// Invalid bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);
std::string encodeUtf8(char32_t letter);
/// The same text with U+FFFD for every invalid byte and NUL.
std::string validUtf8(std::string_view text);

int letterCount(std::string_view text);
/// Only the letters of an alphabet (Unicode's category L): no spaces, digits, signs or emoji.
int alphabeticCount(std::string_view text);
/// Up to `count` letters from position `first`; empty beyond the end.
std::string letterRange(std::string_view text, int first, int count);
std::string letterAt(std::string_view text, int position);

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
/// Without Unicode white space at either end.
std::string trimmed(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// A whole decimal number, with an optional sign and surrounding white space.
std::optional<int> parseInt(std::string_view text);

} // namespace lt
