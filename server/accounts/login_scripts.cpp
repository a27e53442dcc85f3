/*
 * Turns a login request into a session, for an account or for a guest. A well-formed address with
 * a password goes through checkPassword, which defers the slow verification and then continues in
 * admitAccount. Missing credentials, a failed check or a used-up failure limit lead to admitGuest
 * instead, so the player still gets in, with a status that tells the game what happened. Both ways
 * end in admit, which opens the session and returns its keys, one in the reply and one as a
 * cookie.
 */
#include "server/accounts/login_scripts.h"

#include "base/unicode.h"
#include "server/accounts/names.h"
#include "server/core/secrets.h"

#include <charconv>

namespace lt::server {
namespace {

// The vectors compare number by number, so 1.10 is newer than 1.9. Dropping trailing zeros makes
// 1.2.0 equal to 1.2, and a piece that does not begin with a number counts as 0.
std::vector<int> versionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& piece : split(version, "."))
        std::from_chars(piece.data(), piece.data() + piece.size(), numbers.emplace_back());
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

} // namespace

LoginScripts::LoginScripts(Services& services, Router& router)
    : _services(services), _failuresByOrigin(services.now, 100, 10min), _failuresByAccount(services.now, 10, 10min),
      _newSessionsByOrigin(services.now, 300, 10min) {
    router.script("login/login", this, &LoginScripts::login);
    router.script("login/loginclose", this, &LoginScripts::close);
}

Outcome LoginScripts::login(const Request& request) {
    if (versionNumbers(request.form.text("netversion")) < versionNumbers(_services.options.minVersion))
        return codeReply(code::versionTooOld);
    const auto address = mailAddress(request.form.text("login"));
    if (!address || request.form.text("password").empty())
        return admitGuest(request, code::guest);
    return checkPassword(request, *address);
}

Outcome LoginScripts::checkPassword(const Request& request, const std::string& address) {
    // An attempt counts as failed until it is known to be right, so that many at once gain nothing.
    const std::string attempt = request.origin + address;
    const auto account = _services.accounts.byAddress(address);
    // The order matters: once the origin's count is used up, || stops there and the account's
    // count is not touched.
    if (!_failuresByOrigin.take(request.origin) || !_failuresByAccount.take(attempt))
        return admitGuest(request, code::guest);

    // An address without an account costs the same check, so that the time of the answer does not tell it apart.
    return defer(
        _services.computing,
        [hash = account ? std::optional(account->passwordHash) : std::nullopt,
         password = request.form.raw("password")] {
            static const std::string nobodys = hashPassword(randomToken());
            // The final test of hash makes the answer false for an address without an account,
            // whatever the comparison with nobodys gives.
            return verifyPassword(hash.value_or(nobodys), password) && hash;
        },
        [=, this](bool isRight) {
            if (!isRight)
                return admitGuest(request, code::guest);
            _failuresByOrigin.giveBack(request.origin);
            _failuresByAccount.giveBack(attempt);
            return admitAccount(request, *account);
        },
        Share{address, request.origin});
}

Response LoginScripts::admitAccount(const Request& request, const Account& checked) {
    // Read again because time has passed since the hash was taken for checking: if the account is
    // gone or its password has changed meanwhile, the successful check no longer counts.
    const auto account = _services.accounts.byNetindex(checked.netindex);
    if (!account || account->passwordHash != checked.passwordHash)
        return admitGuest(request, code::guest);
    if (_services.sessions.isLiveElsewhere(account->netindex, request.form.raw("regtoken")))
        return admitGuest(request, code::playingElsewhere);
    return admit(request, code::loggedIn, _services.accounts.profile(*account));
}

Response LoginScripts::admitGuest(const Request& request, const char* status) {
    // The leading $ marks a guest: Encounters ignores any netindex that contains one.
    return admit(request, status,
                 {.netindex = "$" + randomToken(8),
                  .playername = _services.accounts.freeName(playerName(request.form.text("playername")))});
}

Response LoginScripts::admit(const Request& request, const char* status, DataLogin player) {
    // A device that has a session only replaces it.
    if (!_services.sessions.isKnownDevice(request) && !_newSessionsByOrigin.take(request.origin))
        return codeReply(code::refused);
    const auto keys = _services.sessions.open(player, request);
    // The regtoken exists only once the session is open, so it is filled in here, before player is
    // moved into the reply.
    player.regtoken = keys.regtoken;
    Response response = jsonReply(DataConnectLogin{status, std::move(player)});
    response.headers.emplace_back("Set-Cookie", _services.cookie(sessionCookie, keys.cookie));
    return response;
}

// The reply leaves the dead cookie in place: clearing it could overtake the login that follows a logout.
Response LoginScripts::close(const Request& request) {
    _services.sessions.end(_services.sessions.require(request, "netindex").netindex);
    return codeReply(code::ok);
}

} // namespace lt::server
