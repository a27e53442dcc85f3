#include "server/accounts/confirm_scripts.h"

#include "server/accounts/mailer.h"
#include "server/accounts/names.h"
#include "server/core/secrets.h"
#include "server/pages/layout.h"

#include <fmt/core.h>

namespace lt::server {

/// The forms carry no language, so mails and the pages behind their links speak both.
struct ConfirmScripts::Procedure {
    Purpose purpose;
    const char* mailedCode;
    const char* page;
    const char* subject;
    Phrase request;
    Phrase done;
};

const ConfirmScripts::Procedure ConfirmScripts::registration{
    Purpose::registration,
    code::registrationMailed,
    "confirm/activate",
    "Lettertrail: confirm your registration",
    {"Откройте ссылку в течение суток, чтобы завершить регистрацию в Lettertrail.",
     "Open the link within a day to finish your Lettertrail registration."},
    {"Регистрация завершена", "Your account is ready"}};

const ConfirmScripts::Procedure ConfirmScripts::passwordReset{
    Purpose::passwordReset,
    code::resetMailed,
    "confirm/reset",
    "Lettertrail: confirm your new password",
    {"Откройте ссылку в течение часа, чтобы пароль, введённый в Lettertrail, стал Вашим новым паролем.",
     "Open the link within an hour to make the password typed into Lettertrail your new password."},
    {"Пароль изменён", "Your password has changed"}};

namespace {

constexpr Phrase notYou{"Если это были не Вы, не открывайте ссылку: тогда ничего не изменится.",
                        "If this was not you, leave the link alone and nothing will change."};
constexpr Phrase nowLogIn{"Вернитесь в игру и войдите с почтой и паролем.",
                          "Go back to the game and log in with your mail address and password."};

Response spentLink() {
    return noticePage(410, {"Ссылка больше не действует", "This link no longer works"},
                      {"Она уже использована или устарела. Запросите в игре новое письмо.",
                       "It has been used or has expired. Ask for a new mail in the game."});
}

/// The game has no text for a malformed address; "401" asks the player to check the spelling.
std::string addressIn(const Request& request) {
    const auto address = mailAddress(request.form.text("login"));
    if (!address)
        throw Refusal{code::addressUnknown};
    return *address;
}

/// Link checkers ask with HEAD, and must not use the link up.
bool onlyLooks(const Request& request) {
    return request.method == "HEAD";
}

} // namespace

ConfirmScripts::ConfirmScripts(Services& services, Router& router)
    : _services(services), _mailsByOrigin(services.now, 30, 1h), _mailsByAddress(services.now, 5, 1h) {
    router.script("confirm/accountregistration", this, &ConfirmScripts::askToRegister);
    router.script("confirm/passworddrop", this, &ConfirmScripts::askToReset);
    router.get(scriptPath(registration.page), std::bind_front(&ConfirmScripts::activate, this));
    router.get(scriptPath(passwordReset.page), std::bind_front(&ConfirmScripts::reset, this));
}

Outcome ConfirmScripts::askToRegister(const Request& request) {
    const std::string address = addressIn(request);
    if (_services.accounts.byAddress(address))
        return codeReply(code::addressTaken);
    return begin(registration, request, {.address = address, .name = playerName(request.form.text("playername"))});
}

Outcome ConfirmScripts::askToReset(const Request& request) {
    const std::string address = addressIn(request);
    if (!_services.accounts.byAddress(address))
        return codeReply(code::addressUnknown);
    return begin(passwordReset, request, {.address = address});
}

Outcome ConfirmScripts::begin(const Procedure& procedure, const Request& request, const Ticket& ticket) {
    const std::string& password = request.form.text("password");
    if (password.empty())
        throw BadRequest("\"password\" is missing");
    if (!_mailsByOrigin.take(request.origin) || !_mailsByAddress.take(ticket.address))
        return codeReply(code::refused);
    return defer(
        _services.computing,
        [ticket, password] {
            return Ticket{ticket.address, hashPassword(password), ticket.name};
        },
        std::bind_front(&ConfirmScripts::mailLink, this, procedure));
}

Outcome ConfirmScripts::mailLink(const Procedure& procedure, const Ticket& ticket) {
    const std::string token = _services.tickets.issue(procedure.purpose, ticket);
    const Mail mail{.to = ticket.address,
                    .subject = procedure.subject,
                    .text = fmt::format("{}\n{}\n\n{}{}?token={}\n\n{}\n{}\n", procedure.request.english,
                                        procedure.request.russian, _services.options.publicUrl,
                                        scriptPath(procedure.page), token, notYou.english, notYou.russian),
                    .date = _services.now()};
    return defer(
        _services.mailing, [&options = _services.options, mail] { return sendMail(options, mail); },
        [mailed = procedure.mailedCode](bool sent) {
            return jsonReply(DataConnect{.error = sent ? mailed : code::refused});
        });
}

Response ConfirmScripts::activate(const Request& request) {
    const auto ticket = _services.tickets.find(Purpose::registration, request.query.raw("token"));
    if (!ticket || _services.accounts.byAddress(ticket->address))
        return spentLink();
    if (!onlyLooks(request)) {
        _services.database.transaction([&] {
            _services.accounts.create(ticket->address, ticket->passwordHash, ticket->name);
            _services.tickets.revokeAll(ticket->address);
        });
    }
    return noticePage(200, registration.done, nowLogIn);
}

Response ConfirmScripts::reset(const Request& request) {
    const auto ticket = _services.tickets.find(Purpose::passwordReset, request.query.raw("token"));
    const auto account = ticket ? _services.accounts.byAddress(ticket->address) : std::nullopt;
    if (!account)
        return spentLink();
    if (!onlyLooks(request)) {
        // Whoever knew the old password is thrown out of the game and off the account page.
        _services.sessions.end(account->netindex);
        _services.database.transaction([&] {
            _services.accounts.setPasswordHash(account->netindex, ticket->passwordHash);
            _services.tickets.revokeAll(ticket->address);
        });
    }
    return noticePage(200, passwordReset.done, nowLogIn);
}

} // namespace lt::server
