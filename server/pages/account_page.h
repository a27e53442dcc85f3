#pragma once

#include "server/core/rate_limit.h"
#include "server/http/router.h"
#include "server/pages/account_view.h"
#include "server/services.h"

namespace lt::server {

/// The page where a player changes their name and avatar or deletes their account, and the avatars themselves.
/// The game logs out as it opens the browser, so the page has tickets of its own: the game's one-time keytoken is
/// exchanged for a visit's token, which every form carries and a cookie keeps for reloading.
class AccountPage {
public:
    AccountPage(Services& services, Router& router);

private:
    Response issueKeytoken(const Request& request);
    Response open(const Request& request);
    Outcome change(const Request& request);
    Outcome changeAvatar(const Visit& visit, const std::string& upload);
    Response avatar(const Request& request) const;

    std::optional<Account> accountOf(const std::string& visit) const;
    /// The page as the address asks, for the holder of the visit's token.
    Response show(const Request& request, const std::string& visit) const;

    Services& _services;
    /// Pictures wait in the same queue as logins.
    RateLimit _uploadsByAccount;
};

} // namespace lt::server
