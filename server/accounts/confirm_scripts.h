#pragma once

#include "server/core/rate_limit.h"
#include "server/http/router.h"
#include "server/services.h"

namespace lt::server {

/// Registration and password reset: the game asks, and a link in the mail makes it so.
class ConfirmScripts {
public:
    ConfirmScripts(Services& services, Router& router);

private:
    struct Procedure;

    Outcome askToRegister(const Request& request);
    Outcome askToReset(const Request& request);
    Outcome begin(const Procedure& procedure, const Request& request, const Ticket& ticket);
    Outcome mailLink(const Procedure& procedure, const Ticket& ticket);
    Response activate(const Request& request);
    Response reset(const Request& request);

    static const Procedure registration;
    static const Procedure passwordReset;

    Services& _services;
    RateLimit _mailsByOrigin;
    RateLimit _mailsByAddress;
};

} // namespace lt::server
