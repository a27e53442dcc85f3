#pragma once

#include "server/pages/language.h"

#include <string>
#include <string_view>

namespace lt::server {

/// A page's body in one language from a legal text that the game shows too: its first line is the heading, and each
/// further block a card whose bold first line is the card's heading; lines that begin with "• " make a list.
std::string legalHtml(std::string_view text, Language language, std::string_view contact);

} // namespace lt::server
