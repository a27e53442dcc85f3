#pragma once

#include "server/accounts/accounts.h"
#include "server/pages/layout.h"

namespace lt::server {

inline const std::string accountPagePath = "/multiv5/login/cabinet.php";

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

/// As it travels in the page's address.
Notice noticeNamed(std::string_view name);
/// The account page after an action, to redirect to.
std::string accountPageAddress(Language language, Notice notice = Notice::none);

struct AccountView {
    Notice notice = Notice::none;
    bool confirmingDeletion = false;
    std::string translation;
};

Response accountView(const Visit& visit, const Account& account, bool hasAvatar, const AccountView& view);
/// For a visitor without a valid token.
Response closedAccountView(Language language, const std::string& translation);

} // namespace lt::server
