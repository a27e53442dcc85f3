#pragma once

#include "server/http/response.h"

#include <string_view>

namespace lt::server {

/// Numbered as the game numbers them.
enum class Language { russian, english };

/// A text of our own in both languages. It goes into pages as it stands.
struct Phrase {
    const char* russian;
    const char* english;

    const char* in(Language language) const { return language == Language::russian ? russian : english; }
};

/// Makes text from outside safe in an element and in a quoted attribute.
std::string escapeHtml(std::string_view text);

struct Page {
    Language language;
    Phrase title;
    std::string body;
    /// The address of the same page in the other language.
    std::string translation;
};

/// The page inside the site's frame, with the headers that every page gets.
Response render(const Page& page, unsigned status = 200);
/// One card for each language, for a visitor whose language is not known.
Response noticePage(unsigned status, const Phrase& title, const Phrase& text);

} // namespace lt::server
