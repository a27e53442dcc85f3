#pragma once

#include "server/http/request.h"

#include <optional>

namespace lt::server {

/// Numbered as the game numbers them, in "lang=" too.
enum class Language { russian, english };

/// A text of our own in both languages. It goes into pages as it stands.
struct Phrase {
    const char* russian;
    const char* english;

    const char* in(Language language) const { return language == Language::russian ? russian : english; }
};

/// The language that Accept-Language prefers of ours, if it names one. The game sends its own.
std::optional<Language> askedLanguage(std::string_view acceptLanguage);
/// For a page: "lang=" of the query or the form, else a Russian folder, else what the browser asks for, else English.
Language pageLanguage(const Request& request);
/// "0" or "1".
std::string number(Language language);

} // namespace lt::server
