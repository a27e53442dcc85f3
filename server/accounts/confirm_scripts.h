#pragma once

#include "server/accounts/mailer.h"
#include "server/core/rate_limit.h"
#include "server/http/router.h"
#include "server/pages/language.h"
#include "server/services.h"

namespace lt::server {

/// Registration and password reset: the game asks, and the page behind a link in the mail makes it so once the
/// password chosen in the game is typed there again. Opening the link changes nothing, so neither a link checker nor
/// whoever receives a mail that they did not ask for can set a password that somebody else chose.
class ConfirmScripts {
public:
    ConfirmScripts(Services& services, Router& router);

private:
    struct Procedure;

    Outcome askToRegister(const Request& request);
    Outcome askToReset(const Request& request);
    Outcome begin(const Procedure& procedure, const Request& request, const Ticket& ticket);
    Outcome mailLink(const Procedure& procedure, std::optional<Language> language, bool nearby, const Ticket& ticket);
    Mail noticeMail(const std::string& to, const Phrase& subject, const Phrase& text,
                    std::optional<Language> language) const;
    Mail linkMail(const Procedure& procedure, std::optional<Language> language, const Ticket& ticket);
    Response outcomePage(const Procedure& procedure, const Request& request, const std::string& token) const;
    Response showPage(const Procedure& procedure, const Request& request) const;
    Outcome confirm(const Procedure& procedure, const Request& request);
    /// False when the account no longer fits: one already made for a registration, none left for a reset.
    bool carryOut(const Procedure& procedure, const Ticket& ticket);

    static const Procedure registration;
    static const Procedure passwordReset;

    Services& _services;
    RateLimit _mailsByOrigin;
    RateLimit _mailsByAddress;
    RateLimit _guessesByOrigin;
    RateLimit _guessesByLink;
};

} // namespace lt::server
