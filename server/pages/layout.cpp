/*
 * Puts a page's body into the site's frame and makes the addresses that lead on from it. render()
 * is the common way out for pages, so the headers are set there once. It escapes the translation
 * address but inserts the body as it is, which leaves the escaping of outside text to whoever
 * builds the body. translationOf() in turn returns a plain address, not yet escaped for HTML.
 */
#include "server/pages/layout.h"

#include "server/pages/content.h"

#include <cctype>
#include <fmt/core.h>

namespace lt::server {

namespace {

std::string escapeUrl(std::string_view text) {
    std::string escaped;
    // The byte must be unsigned: isalnum is undefined for negative values, and the format needs 0
    // to 255 for two digits. The Cyrillic "я" becomes "%D1%8F".
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || std::string_view("-._~").find(byte) != std::string_view::npos)
            escaped += static_cast<char>(byte);
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace

// Text must pass through here once only: "&" becomes "&amp;", and a second pass would make that
// "&amp;amp;".
std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        switch (byte) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += byte;
        }
    }
    return escaped;
}

std::string translationOf(const Request& request, Language language) {
    // "lang" is written afresh with the other language's number, and pageLanguage() lets it win
    // over a Russian folder in the path.
    std::string query = "?lang=" + number(language == Language::russian ? Language::english : Language::russian);
    for (const auto& [name, value] : request.query.all()) {
        // What the last action did is told once, in the language it was done in.
        if (name != "lang" && name != "notice")
            query += "&" + escapeUrl(name) + "=" + escapeUrl(value);
    }
    // A path that begins with two slashes would name another site.
    return "/" + request.path.substr(std::min(request.path.find_first_not_of('/'), request.path.size())) + query;
}

Response render(const Page& page, unsigned status) {
    const auto in = [&](const char* russian, const char* english) {
        return Phrase{russian, english}.in(page.language);
    };
    return {.status = status,
            .type = "text/html; charset=utf-8",
            .body = fmt::format(
                fmt::runtime(content("frame.html")), fmt::arg("lang", in("ru", "en")),
                fmt::arg("title", page.title.in(page.language)), fmt::arg("body", page.body),
                fmt::arg("folder", in("ru/", "")), fmt::arg("translation", escapeHtml(page.translation)),
                fmt::arg("other_language", in("English", "Русский")), fmt::arg("other_lang", in("en", "ru")),
                fmt::arg("info", in("Игра онлайн", "Playing online")), fmt::arg("terms", in("Соглашение", "Licence")),
                fmt::arg("privacy", in("Конфиденциальность", "Privacy"))),
            .headers = {{"Content-Security-Policy",
                         "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; font-src 'self'; "
                         "form-action 'self'; "
                         "frame-ancestors 'none'"},
                        // Some addresses carry a token.
                        {"Referrer-Policy", "no-referrer"},
                        {"Cache-Control", "no-store"}}};
}

Response noticePage(const Request& request, unsigned status, const Phrase& title, const Phrase& text) {
    const Language language = pageLanguage(request);
    constexpr Phrase home{"На главную", "To the home page"};
    constexpr const char* card = R"(<section class="card notice"><h1>{}</h1><p>{}</p>)"
                                 R"(<p><a class="button primary" href="/{}">{}</a></p></section>)";
    // The title and text go into the card unescaped, so they must be phrases of the program and
    // not text from a request.
    return render({.language = language,
                   .title = title,
                   .body = fmt::format(card, title.in(language), text.in(language),
                                       language == Language::russian ? "ru/" : "", home.in(language)),
                   .translation = translationOf(request, language)},
                  status);
}

Response redirect(const std::string& address) {
    // 303 makes the browser fetch the new address with GET, even after a POST.
    return {.status = 303, .headers = {{"Location", address}, {"Cache-Control", "no-store"}}};
}

} // namespace lt::server
