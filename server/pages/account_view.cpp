/*
 * Builds the account page and the short notices that a redirect carries to it.
 * accountPageAddress() writes a notice into the address as its name and a digest made with the
 * visit's token, and noticeNamed() accepts it only if the same visit gives the same digest. Both
 * go through one table, which also holds the texts shown. The views fill a template in the
 * visitor's language and pass the result to the site's frame.
 */
#include "server/pages/account_view.h"

#include "server/accounts/avatar.h"
#include "server/core/secrets.h"
#include "server/pages/content.h"

#include <array>
#include <fmt/core.h>

namespace lt::server {
namespace {

constexpr Phrase title{"Личный кабинет", "Personal account"};

struct NoticeText {
    Notice notice;
    const char* name;
    Phrase text;
};

// A notice needs a row here to be shown: without one, find() gives null and the address goes
// without it. Names must be unique and have no dot, since noticeNamed() cuts the value at the
// first one.
const std::array notices{
    NoticeText{Notice::renamed, "renamed", {"Имя сохранено.", "Your name is saved."}},
    NoticeText{Notice::pictureSaved, "picture", {"Картинка загружена.", "Your picture is uploaded."}},
    NoticeText{Notice::pictureRemoved, "nopicture", {"Картинка убрана.", "Your picture is removed."}},
    NoticeText{Notice::deletionScheduled,
               "deleting",
               {"Кабинет будет удалён через 30 дней.", "Your account will be deleted in 30 days."}},
    NoticeText{Notice::deletionCancelled, "kept", {"Удаление отменено.", "Your account stays."}},
    NoticeText{Notice::badName, "badname", {"Введите имя.", "Please enter a name."}},
    NoticeText{Notice::badPicture,
               "badpicture",
               {"Этот файл не подошёл: нужна картинка PNG или JPEG в пределах, указанных ниже.",
                "That file did not work: please choose a PNG or JPEG picture within the limits below."}},
    NoticeText{Notice::pictureTooLarge,
               "toolarge",
               {"Файл слишком большой: его предел указан ниже.", "That file is too large: its limit is given below."}},
    NoticeText{
        Notice::tooOften, "often", {"Слишком часто. Попробуйте позже.", "That was too often. Please try again later."}},
};

const NoticeText* find(Notice notice) {
    for (const NoticeText& known : notices) {
        if (known.notice == notice)
            return &known;
    }
    return nullptr;
}

// Depends on the order of the enum: badName and all after it count as failures. A new notice of
// success has to stand before badName, or it is shown in the "bad" mood.
bool isFailure(Notice notice) {
    return notice >= Notice::badName;
}

// For "account" in Russian this is the content file "ru/account.html".
std::string_view templateOf(const char* name, Language language) {
    return content(fmt::format("{}/{}.html", Phrase{"ru", "en"}.in(language), name));
}

Response framed(Language language, std::string body, std::string translation, unsigned status) {
    return render({language, title, std::move(body), std::move(translation)}, status);
}

/// "renamed.1f0c...": the name with a digest that only the visit's token gives.
std::string signedName(const char* name, const std::string& visit) {
    constexpr size_t proofLength = 16;
    // The digest covers both the token and the name, so the proof for "renamed" does not fit
    // "kept", nor another visit. The first 16 characters are kept to hold the address short.
    return fmt::format("{}.{}", name, digest(visit + '/' + name).substr(0, proofLength));
}

// The leading space parts the attribute from whatever stands before it in the tag.
const char* hiddenUnless(bool shown) {
    return shown ? "" : " hidden";
}

} // namespace

Notice noticeNamed(std::string_view value, const std::string& visit) {
    const std::string_view name = value.substr(0, value.find('.'));
    for (const NoticeText& known : notices) {
        // A bare "renamed" matches the name but fails the comparison, as the signed form goes on
        // with a dot and the digest. An empty visit is refused outright, because its digest could
        // be worked out by anyone.
        if (name == known.name && !visit.empty() && sameSecret(value, signedName(known.name, visit)))
            return known.notice;
    }
    return Notice::none;
}

std::string accountPageAddress(const Visit& visit, Notice notice) {
    const NoticeText* known = find(notice);
    // A rename in Russian leads to "?lang=0&notice=renamed." and the digest. The token itself
    // stays out of the address; the cookie brings it to the next page.
    return accountPagePath + "?lang=" + number(visit.language) +
           (known && !visit.token.empty() ? "&notice=" + signedName(known->name, visit.token) : "");
}

Response accountView(const Visit& visit, const Account& account, bool hasAvatar, const AccountView& view) {
    const NoticeText* notice = find(view.notice);
    // Whether a day count exists decides this, not its size: an account with 0 days left is still
    // leaving.
    const bool leaving = account.daysUntilDeletion.has_value();
    std::string body =
        fmt::format(fmt::runtime(templateOf("account", visit.language)), fmt::arg("visit", escapeHtml(visit.token)),
                    fmt::arg("name", escapeHtml(account.name)), fmt::arg("address", escapeHtml(account.address)),
                    fmt::arg("avatar", hasAvatar ? "/image/users/av" + account.netindex + ".png" : "/player.svg"),
                    fmt::arg("days", account.daysUntilDeletion.value_or(0)),
                    fmt::arg("notice", notice ? notice->text.in(visit.language) : ""),
                    fmt::arg("mood", isFailure(view.notice) ? "bad" : "good"),
                    fmt::arg("if_avatar", hiddenUnless(hasAvatar)), fmt::arg("if_leaving", hiddenUnless(leaving)),
                    fmt::arg("if_staying", hiddenUnless(!leaving && !view.confirmingDeletion)),
                    fmt::arg("if_asking", hiddenUnless(!leaving && view.confirmingDeletion)),
                    // The card that keeps the account has the page's one primary action.
                    fmt::arg("rename_class", leaving ? "" : "primary"), fmt::arg("megabytes", largestAvatarFile >> 20),
                    fmt::arg("side", largestAvatarSide));
    return framed(visit.language, std::move(body), view.translation, 200);
}

Response closedAccountView(Language language, const std::string& translation) {
    // This template is not run through fmt, so its braces stay as they are and placeholders would
    // not be filled.
    return framed(language, std::string(templateOf("account_closed", language)), translation, 403);
}

} // namespace lt::server
