#pragma once

#include "server/core/rate_limit.h"
#include "server/http/router.h"
#include "server/services.h"

namespace lt::server {

/// Entering and leaving online play.
class LoginScripts {
public:
    LoginScripts(Services& services, Router& router);

private:
    Outcome login(const Request& request);
    Outcome checkPassword(const Request& request, const std::string& address);
    Response admitAccount(const Request& request, const Account& checked);
    Response admitGuest(const Request& request, const char* status);
    Response admit(const Request& request, const char* status, DataLogin player);
    Response close(const Request& request);

    Services& _services;
    RateLimit _failuresByOrigin;
    /// By origin and address together, so that a stranger cannot lock the owner out.
    RateLimit _failuresByAccount;
    RateLimit _newSessionsByOrigin;
};

} // namespace lt::server
