#pragma once

#include "server/accounts/accounts.h"
#include "server/pages/layout.h"

namespace lt::server {

struct Visit {
    std::string token;
    Language language;
};

/// How the last change went.
enum class Notice { none, saved, badName, badPicture, tooOften };

Response accountView(const Visit& visit, const Account& account, bool hasAvatar, Notice notice);
/// For a visitor without a valid token.
Response closedAccountView(Language language);

} // namespace lt::server
