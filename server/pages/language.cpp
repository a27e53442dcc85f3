/*
 * Settles which of the two languages a page is in. pageLanguage() tries the sources from the most
 * explicit to the least, and askedLanguage() weighs the browser's list when nothing in the request
 * itself decides. number() and fromNumber() are each other's reverse and must change together.
 */
#include "server/pages/language.h"

#include "base/unicode.h"

#include <cstdlib>
#include <iterator>

namespace lt::server {
namespace {

std::optional<Language> ours(std::string_view tag) {
    // Only the part before the hyphen counts, so "en-GB" is English; without a hyphen the whole
    // tag is taken.
    const std::string primary = toLower(trimmed(tag.substr(0, tag.find('-'))));
    if (primary == "ru")
        return Language::russian;
    if (primary == "en")
        return Language::english;
    return std::nullopt;
}

/// The weight of a range such as "ru;q=0.8", also written "ru ; Q=0.8"; 1 without one.
double weightOf(std::string_view range) {
    // The first part is the language tag and is skipped, so split() must give at least one part.
    const std::vector<std::string> parts = split(range, ";");
    for (auto parameter = std::next(parts.begin()); parameter != parts.end(); ++parameter) {
        const size_t equals = parameter->find('=');
        if (equals != std::string::npos && toLower(trimmed(parameter->substr(0, equals))) == "q")
            return std::strtod(trimmed(parameter->substr(equals + 1)).c_str(), nullptr);
    }
    return 1;
}

std::optional<Language> fromNumber(const std::string& text) {
    if (text == "0")
        return Language::russian;
    if (text == "1")
        return Language::english;
    return std::nullopt;
}

} // namespace

std::optional<Language> askedLanguage(std::string_view acceptLanguage) {
    std::optional<Language> best;
    double bestWeight = 0;
    for (const std::string& range : split(acceptLanguage, ",")) {
        const auto language = ours(std::string_view(range).substr(0, range.find(';')));
        const double weight = weightOf(range);
        // The comparison is strict: "de, ru;q=0.8, en;q=0.8" gives Russian, the first of equals,
        // and a language with "q=0" is never chosen.
        if (language && weight > bestWeight) {
            best = language;
            bestWeight = weight;
        }
    }
    return best;
}

Language pageLanguage(const Request& request) {
    // A "lang" in the query hides the form's even when its value is neither 0 nor 1; the path is
    // then asked next.
    if (const auto chosen =
            fromNumber(request.query.has("lang") ? request.query.raw("lang") : request.form.raw("lang")))
        return *chosen;
    if (request.path.starts_with("/ru/") || request.path.starts_with("/doc/ru/"))
        return Language::russian;
    return askedLanguage(request.languages).value_or(Language::english);
}

std::string number(Language language) {
    return language == Language::russian ? "0" : "1";
}

} // namespace lt::server
