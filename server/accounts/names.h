#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lt::server {

constexpr int longestName = 20;
/// The name of whoever has none of their own; nobody's, so anybody may have it.
constexpr const char* defaultName = "Player";

/// One trimmed line without invisible characters.
std::string visibleText(std::string_view text);
/// The visible text, cut to `longestName` letters. Empty when nothing of it can be seen.
std::string cleanName(std::string_view name);
/// The cleaned name, or `defaultName` when nothing is left of it.
std::string playerName(std::string_view name);

/// Trimmed and in lower case. Nothing unless it is a plain mail address, safe in a mail's header.
std::optional<std::string> mailAddress(std::string_view text);

} // namespace lt::server
