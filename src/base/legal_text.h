#pragma once

#include <string>
#include <string_view>

namespace lt {

/// The licence agreement and the privacy policy are one text each, shared by the game and the server's site: the
/// Russian version, this line, and the English one. Blocks are separated by an empty line.
constexpr std::string_view legalTextDivider = "\n<align=center>* * *</align>\n";

/// Fills in the operator's contact where the text says {contact}; without one, such blocks are left out.
std::string withContact(std::string_view text, std::string_view contact);

} // namespace lt
