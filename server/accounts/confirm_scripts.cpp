#include "server/accounts/confirm_scripts.h"

#include "server/accounts/mailer.h"
#include "server/accounts/names.h"
#include "server/core/secrets.h"
#include "server/http/origin.h"
#include "server/pages/content.h"
#include "server/pages/layout.h"

#include <fmt/core.h>
#include <thread>

namespace lt::server {

struct ConfirmScripts::Procedure {
    Purpose purpose;
    const char* mailedCode;
    const char* page;
    Phrase subject;
    Phrase request;
    Phrase title;
    Phrase text; ///< with the address for {}
    Phrase button;
    Phrase done;
};

const ConfirmScripts::Procedure ConfirmScripts::registration{
    Purpose::registration,
    code::registrationMailed,
    "confirm/activate",
    {"Lettertrail: подтвердите регистрацию", "Lettertrail: confirm your registration"},
    {"Откройте ссылку в течение суток, чтобы завершить регистрацию в Lettertrail.",
     "Open the link within a day to finish your Lettertrail registration."},
    {"Подтвердите регистрацию", "Confirm your registration"},
    {"Чтобы создать личный кабинет для {}, введите пароль, который Вы выбрали в игре.",
     "To make the account of {}, enter the password that you chose in the game."},
    {"Создать кабинет", "Make the account"},
    {"Регистрация завершена", "Your account is ready"}};

const ConfirmScripts::Procedure ConfirmScripts::passwordReset{
    Purpose::passwordReset,
    code::resetMailed,
    "confirm/reset",
    {"Lettertrail: подтвердите новый пароль", "Lettertrail: confirm your new password"},
    {"Откройте ссылку в течение часа и введите там новый пароль, который Вы ввели в Lettertrail.",
     "Open the link within an hour and enter there the new password that you typed into Lettertrail."},
    {"Подтвердите новый пароль", "Confirm your new password"},
    {"Введите новый пароль для {}: тот, что Вы ввели в игре, когда просили его сбросить.",
     "Enter the new password for {}: the one that you typed into the game when you asked for the reset."},
    {"Сменить пароль", "Change the password"},
    {"Пароль изменён", "Your password has changed"}};

namespace {

constexpr Phrase notYou{"Если это были не Вы, просто закройте письмо или эту страницу: ничего не изменится.",
                        "If this was not you, just close the mail or this page, and nothing will change."};
constexpr Phrase nowLogIn{"Вернитесь в игру и войдите с почтой и паролем.",
                          "Go back to the game and log in with your mail address and password."};
constexpr Phrase wrongPassword{"Это не тот пароль, что был введён в игре.",
                               "That is not the password that was typed into the game."};
constexpr Phrase alreadyRegistered{
    "Кто-то, возможно Вы, хотел зарегистрировать этот адрес в Lettertrail, но личный кабинет для него уже есть. Если "
    "Вы забыли пароль, сбросьте его на экране входа в игре.",
    "Somebody, perhaps you, asked to register this address with Lettertrail, but it already has an account. If you "
    "have forgotten its password, reset it on the game's login screen."};
constexpr Phrase alreadyRegisteredSubject{"Lettertrail: этот адрес уже зарегистрирован",
                                          "Lettertrail: this address is already registered"};
constexpr Phrase noAccount{
    "Кто-то, возможно Вы, хотел сбросить пароль этого адреса в Lettertrail, но личного кабинета для него нет. Чтобы "
    "его создать, зарегистрируйтесь на экране входа в игре.",
    "Somebody, perhaps you, asked to reset the password of this address with Lettertrail, but it has no account. To "
    "make one, register on the game's login screen."};
constexpr Phrase noAccountSubject{"Lettertrail: у этого адреса нет кабинета",
                                  "Lettertrail: this address has no account"};
constexpr Phrase noPassword{"Введите пароль.", "Please enter the password."};
constexpr Phrase tooOften{"Слишком много попыток. Попробуйте позже.", "Too many tries. Please try again later."};
/// The game takes no longer password, so a longer one is wrong without a look.
constexpr size_t longestPassword = 256;
/// How long a wrong password from an address past its count keeps the slow checker.
constexpr Duration wrongGuessPause = 1s;

/// All that a link that is not done and no longer works may mean, for what it was for.
Response spentLink(const Request& request, Purpose purpose) {
    constexpr Phrase title{"Ссылка больше не действует", "This link no longer works"};
    if (purpose == Purpose::registration)
        return noticePage(request, 410, title,
                          {"Она устарела, или её заменило более новое письмо. Если кабинет уже готов, войдите в игре с "
                           "почтой и паролем; если нет, запросите в игре новое письмо.",
                           "It has expired, or a newer mail has taken its place. If your account is ready, log in to "
                           "the game with your mail address and password; if not, ask for a new mail there."});
    return noticePage(request, 410, title,
                      {"Она устарела, или её заменило более новое письмо, и пароль не изменился: войдите в игре со "
                       "старым паролем или запросите в игре новое письмо для сброса.",
                       "It has expired, or a newer mail has taken its place, and the password has not changed: log in "
                       "to the game with the old one, or ask there for a new reset mail."});
}

const Phrase* confirmNotice(std::string_view name) {
    if (name == "wrong")
        return &wrongPassword;
    if (name == "empty")
        return &noPassword;
    if (name == "often")
        return &tooOften;
    return nullptr;
}

/// The game has no text for a malformed address; "401" asks the player to check the spelling.
std::string addressIn(const Request& request) {
    const auto address = mailAddress(request.form.text("login"));
    if (!address)
        throw Refusal{code::addressUnknown};
    return *address;
}

std::string mailText(const Phrase& phrase, std::optional<Language> language) {
    if (language)
        return phrase.in(*language);
    return fmt::format("{}\n{}", phrase.english, phrase.russian);
}

std::string subjectOf(const Phrase& subject, std::optional<Language> language) {
    return language ? subject.in(*language) : fmt::format("{} / {}", subject.english, subject.russian);
}

} // namespace

ConfirmScripts::ConfirmScripts(Services& services, Router& router)
    : _services(services), _mailsByOrigin(services.now, 30, 1h), _mailsByAddress(services.now, 5, 1h),
      _guessesByOrigin(services.now, 30, 1h), _guessesByLink(services.now, services.options.guessesPerLink, 1h) {
    router.script("confirm/accountregistration", this, &ConfirmScripts::askToRegister);
    router.script("confirm/passworddrop", this, &ConfirmScripts::askToReset);
    for (const Procedure* procedure : {&registration, &passwordReset}) {
        router.get(scriptPath(procedure->page), std::bind_front(&ConfirmScripts::showPage, this, *procedure));
        router.post(scriptPath(procedure->page), std::bind_front(&ConfirmScripts::confirm, this, *procedure));
    }
}

/// Answers alike whether or not the address has an account, so that nobody learns which have one: its owner is
/// mailed that it has, in place of a link.
Outcome ConfirmScripts::askToRegister(const Request& request) {
    const std::string address = addressIn(request);
    return begin(
        registration, request,
        {.address = address, .name = _services.accounts.freeName(playerName(request.form.text("playername")))});
}

/// Alike too: an address without an account costs the same hash and the same limits, and its owner is mailed that it
/// has none.
Outcome ConfirmScripts::askToReset(const Request& request) {
    return begin(passwordReset, request, {.address = addressIn(request)});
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
        std::bind_front(&ConfirmScripts::mailLink, this, procedure, askedLanguage(request.languages),
                        isThisComputer(request.origin)),
        Share{ticket.address, request.origin});
}

/// In the game's language, or in both when the game did not say. A game on this computer is told where the mail lies
/// when there is no mail server to send it, whatever the address: it is the player's own outbox.
Outcome ConfirmScripts::mailLink(const Procedure& procedure, std::optional<Language> language, bool nearby,
                                 const Ticket& ticket) {
    const bool hasAccount = _services.accounts.byAddress(ticket.address).has_value();
    const bool isRegistration = procedure.purpose == Purpose::registration;
    const Mail mail = hasAccount == isRegistration
                          ? noticeMail(ticket.address, isRegistration ? alreadyRegisteredSubject : noAccountSubject,
                                       isRegistration ? alreadyRegistered : noAccount, language)
                          : linkMail(procedure, language, ticket);
    return defer(
        _services.mailing, [&options = _services.options, mail] { return sendMail(options, mail); },
        [mailed = procedure.mailedCode, outbox = nearby ? outboxFolder(_services.options) : ""](bool sent) {
            return jsonReply(DataConnect{.error = sent ? mailed : code::refused, .data = sent ? outbox : ""});
        });
}

/// In place of a link, when the address does not fit what was asked.
Mail ConfirmScripts::noticeMail(const std::string& to, const Phrase& subject, const Phrase& text,
                                std::optional<Language> language) const {
    return {.to = to,
            .subject = subjectOf(subject, language),
            .text = fmt::format("{}\n\n{}\n", mailText(text, language), mailText(notYou, language)),
            .date = _services.now()};
}

Mail ConfirmScripts::linkMail(const Procedure& procedure, std::optional<Language> language, const Ticket& ticket) {
    const std::string token = _services.tickets.issueAnew(procedure.purpose, ticket);
    const std::string link = fmt::format("{}{}?token={}{}", _services.options.publicUrl, scriptPath(procedure.page),
                                         token, language ? "&lang=" + number(*language) : "");
    return {.to = ticket.address,
            .subject = subjectOf(procedure.subject, language),
            .text = fmt::format("{}\n\n{}\n\n{}\n", mailText(procedure.request, language), link,
                                mailText(notYou, language)),
            .date = _services.now()};
}

/// What a link that no longer asks for the password shows: what it did, or that it is spent.
Response ConfirmScripts::outcomePage(const Procedure& procedure, const Request& request,
                                     const std::string& token) const {
    if (_services.tickets.find(donePurpose(procedure.purpose), token))
        return noticePage(request, 200, procedure.done, nowLogIn);
    return spentLink(request, procedure.purpose);
}

Response ConfirmScripts::showPage(const Procedure& procedure, const Request& request) const {
    const std::string& token = request.query.raw("token");
    const auto ticket = _services.tickets.find(procedure.purpose, token);
    if (!ticket)
        return outcomePage(procedure, request, token);
    const Language language = pageLanguage(request);
    const Phrase* told = confirmNotice(request.query.raw("notice"));
    return render({.language = language,
                   .title = procedure.title,
                   .body = fmt::format(
                       fmt::runtime(content("confirm.html")), fmt::arg("title", procedure.title.in(language)),
                       fmt::arg("notice", told ? told->in(language) : ""),
                       fmt::arg("text", fmt::format(fmt::runtime(procedure.text.in(language)),
                                                    fmt::format("<b>{}</b>", escapeHtml(ticket->address)))),
                       fmt::arg("action", scriptPath(procedure.page)), fmt::arg("token", escapeHtml(token)),
                       fmt::arg("address", escapeHtml(ticket->address)), fmt::arg("lang", number(language)),
                       fmt::arg("password", Phrase{"Пароль", "Password"}.in(language)),
                       fmt::arg("button", procedure.button.in(language)), fmt::arg("not_you", notYou.in(language))),
                   .translation = translationOf(request, language)});
}

/// Checks the password on a worker, then answers with a redirect to the link's page, which tells what followed. Only
/// a wrong password counts against the link's and the address's guesses. A link refuses more guesses once it has had
/// its share; an address past its count is only slowed, so that players behind it are never refused the right one.
Outcome ConfirmScripts::confirm(const Procedure& procedure, const Request& request) {
    const std::string& token = request.form.raw("token");
    const auto ticket = _services.tickets.find(procedure.purpose, token);
    // Back to the form after the link did its work, and sent again.
    if (!ticket)
        return outcomePage(procedure, request, token);
    const std::string link =
        fmt::format("{}?token={}&lang={}", scriptPath(procedure.page), token, number(pageLanguage(request)));
    const std::string& password = request.form.raw("password");
    if (password.empty())
        return redirect(link + "&notice=empty");
    if (!_guessesByLink.take(digest(token)))
        return redirect(link + "&notice=often");
    const bool slowed = !_guessesByOrigin.take(request.origin);
    if (password.size() > longestPassword) // no hash of a long text for a guess that cannot be right
        return redirect(link + "&notice=wrong");
    return defer(
        slowed ? _services.slowChecks : _services.computing,
        [hash = ticket->passwordHash, password, slowed] {
            const bool right = verifyPassword(hash, password);
            if (!right && slowed)
                std::this_thread::sleep_for(wrongGuessPause);
            return right;
        },
        [this, procedure, token, link, origin = request.origin, slowed](bool right) -> Outcome {
            if (right) {
                _guessesByLink.giveBack(digest(token));
                if (!slowed)
                    _guessesByOrigin.giveBack(origin);
            }
            // Another request may have used the link meanwhile; the link then shows what became of it.
            const auto current = _services.tickets.find(procedure.purpose, token);
            if (current && !right)
                return redirect(link + "&notice=wrong");
            if (current && !carryOut(procedure, *current))
                _services.tickets.revoke(token);
            return redirect(link);
        },
        Share{ticket->address, request.origin});
}

bool ConfirmScripts::carryOut(const Procedure& procedure, const Ticket& ticket) {
    const auto account = _services.accounts.byAddress(ticket.address);
    if (procedure.purpose == Purpose::registration) {
        if (account)
            return false;
        _services.database.transaction([&] {
            _services.accounts.create(ticket.address, ticket.passwordHash, _services.accounts.freeName(ticket.name));
            _services.tickets.settle(ticket.address, procedure.purpose);
        });
        return true;
    }
    if (!account)
        return false;
    // Whoever knew the old password is thrown out of the game and off the account page.
    _services.sessions.end(account->netindex);
    _services.database.transaction([&] {
        _services.accounts.setPasswordHash(account->netindex, ticket.passwordHash);
        _services.tickets.settle(ticket.address, procedure.purpose);
    });
    return true;
}

} // namespace lt::server
