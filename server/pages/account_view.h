#pragma once

#include "server/accounts/accounts.h"
#include "server/pages/layout.h"

namespace lt::server {

inline const std::string accountPagePath = "/multiv5/login/cabinet.php";
/// Keeps the visit of a browser after the game's address has opened the page.
inline constexpr const char* visitCookie = "lettertrail_visit";

struct Visit {
    std::string token;
    Language language;
};

/// What the last action did, told at the top of the page that follows it.
enum class Notice {
    none,
    renamed,
    pictureSaved,
    pictureRemoved,
    deletionScheduled,
    deletionCancelled,
    badName,
    badPicture,
    pictureTooLarge,
    tooOften
};

/// As it travels in the page's address: its name, proved to come from this visit, so that no link from elsewhere can
/// tell the owner of something that did not happen. Anything else is no notice.
Notice noticeNamed(std::string_view value, const std::string& visit);
/// The account page after an action, to redirect to.
std::string accountPageAddress(const Visit& visit, Notice notice = Notice::none);

struct AccountView {
    Notice notice = Notice::none;
    bool confirmingDeletion = false;
    std::string translation;
};

Response accountView(const Visit& visit, const Account& account, bool hasAvatar, const AccountView& view);
/// For a visitor without a valid token.
Response closedAccountView(Language language, const std::string& translation);

} // namespace lt::server
