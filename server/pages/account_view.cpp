#include "server/pages/account_view.h"

#include "server/pages/content.h"

#include <fmt/core.h>

namespace lt::server {
namespace {

constexpr Phrase title{"Личный кабинет", "Personal account"};

std::string_view templateOf(const char* name, Language language) {
    return content(fmt::format("{}/{}.html", Phrase{"ru", "en"}.in(language), name));
}

Response framed(Language language, std::string body, unsigned status) {
    return render({language, title, std::move(body), Phrase{"?lang=1", "?lang=0"}.in(language)}, status);
}

Phrase textOf(Notice notice) {
    switch (notice) {
    case Notice::none: break;
    case Notice::saved: return {"Сохранено.", "Saved."};
    case Notice::badName: return {"Введите имя.", "Please enter a name."};
    case Notice::badPicture:
        return {"Нужен файл PNG не больше 1 МБ и 2048 × 2048 точек.",
                "Please choose a PNG file of at most 1 MB and 2048 × 2048 pixels."};
    case Notice::tooOften: return {"Слишком часто. Попробуйте позже.", "That was too often. Please try again later."};
    }
    return {"", ""};
}

const char* hiddenUnless(bool shown) {
    return shown ? "" : " hidden";
}

} // namespace

Response accountView(const Visit& visit, const Account& account, bool hasAvatar, Notice notice) {
    const bool failed = notice != Notice::none && notice != Notice::saved;
    const bool leaving = account.daysUntilDeletion.has_value();
    std::string body = fmt::format(
        fmt::runtime(templateOf("account", visit.language)), fmt::arg("visit", escapeHtml(visit.token)),
        fmt::arg("name", escapeHtml(account.name)), fmt::arg("address", escapeHtml(account.address)),
        fmt::arg("avatar", hasAvatar ? "/image/users/av" + account.netindex + ".png" : "/player.svg"),
        fmt::arg("days", account.daysUntilDeletion.value_or(0)), fmt::arg("notice", textOf(notice).in(visit.language)),
        fmt::arg("mood", failed ? "bad" : "good"), fmt::arg("if_avatar", hiddenUnless(hasAvatar)),
        fmt::arg("if_leaving", hiddenUnless(leaving)), fmt::arg("if_staying", hiddenUnless(!leaving)));
    return framed(visit.language, std::move(body), failed ? 400 : 200);
}

Response closedAccountView(Language language) {
    return framed(language, std::string(templateOf("account_closed", language)), 403);
}

} // namespace lt::server
