#pragma once

#include "server/http/response.h"
#include "server/pages/language.h"

#include <string_view>

namespace lt::server {

/// Makes text from outside safe in an element and in a quoted attribute.
std::string escapeHtml(std::string_view text);

struct Page {
    Language language;
    Phrase title;
    std::string body;
    /// The address of the same page in the other language.
    std::string translation;
};

/// The same address in the other language: the query's "lang" changed, all else kept.
std::string translationOf(const Request& request, Language language);
/// The page inside the site's frame, with the headers that every page gets.
Response render(const Page& page, unsigned status = 200);
/// A card that tells what happened, with a way on from there.
Response noticePage(const Request& request, unsigned status, const Phrase& title, const Phrase& text);
/// Sends a browser on after a form: a reload then repeats no action.
Response redirect(const std::string& address);

} // namespace lt::server
