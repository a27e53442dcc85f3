#include "server/pages/layout.h"

#include "server/pages/content.h"

#include <fmt/core.h>

namespace lt::server {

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

Response render(const Page& page, unsigned status) {
    const auto in = [&](const char* russian, const char* english) {
        return Phrase{russian, english}.in(page.language);
    };
    return {.status = status,
            .type = "text/html; charset=utf-8",
            .body = fmt::format(fmt::runtime(content("frame.html")), fmt::arg("lang", in("ru", "en")),
                                fmt::arg("title", page.title.in(page.language)), fmt::arg("body", page.body),
                                fmt::arg("folder", in("ru/", "")), fmt::arg("translation", page.translation),
                                fmt::arg("other_language", in("English", "Русский")),
                                fmt::arg("info", in("Игра онлайн", "Playing online")),
                                fmt::arg("terms", in("Соглашение", "Terms")),
                                fmt::arg("privacy", in("Конфиденциальность", "Privacy"))),
            .headers = {
                {"Content-Security-Policy",
                 "default-src 'none'; style-src 'self'; img-src 'self'; form-action 'self'; frame-ancestors 'none'"},
                // Some addresses carry a token.
                {"Referrer-Policy", "no-referrer"},
                {"Cache-Control", "no-store"}}};
}

Response noticePage(unsigned status, const Phrase& title, const Phrase& text) {
    constexpr const char* card = R"(<section class="card notice" lang="{}"><h1>{}</h1><p>{}</p></section>)";
    return render({.language = Language::english,
                   .title = title,
                   .body = fmt::format(card, "en", title.english, text.english) +
                           fmt::format(card, "ru", title.russian, text.russian),
                   .translation = "/ru/"},
                  status);
}

} // namespace lt::server
