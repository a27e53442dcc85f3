/*
 * Handles four kinds of request on top of the shared Services; three of them concern another
 * player and get both netindexes from twoAccounts, while suggestWord needs only a sender.
 */
#pragma once

#include "server/core/rate_limit.h"
#include "server/http/router.h"
#include "server/services.h"

namespace lt::server {

/// Friends, likes, complaints and word feedback.
class ActionScripts {
public:
    ActionScripts(Services& services, Router& router);

private:
    struct Pair {
        std::string sender;
        std::string target;
    };

    Pair twoAccounts(const Request& request);
    bool haveMet(const std::string& one, const std::string& other) const;
    Response addFriend(const Request& request);
    Response like(const Request& request);
    Response complain(const Request& request);
    Response suggestWord(const Request& request);

    Services& _services;
    // Complaints and words are counted apart, so using up one allowance leaves the other
    // untouched.
    RateLimit _complaintsByPlayer;
    RateLimit _complaintsByOrigin;
    RateLimit _wordsByPlayer;
    RateLimit _wordsByOrigin;
};

} // namespace lt::server
