/*
 * Serves the account page through a chain of tickets. A game session is given a keytoken, open()
 * exchanges it for a visit's token, and change() takes that token back from each posted form. Both
 * tickets hold the account's address, which accountOf() looks up anew each time, so no account is
 * kept here between requests. Actions end in a redirect whose notice show() reads back from the
 * address. An uploaded picture takes a longer way: it is converted in a deferred job, and the
 * redirect follows once that is done.
 */
#include "server/pages/account_page.h"

#include "server/accounts/avatar.h"
#include "server/accounts/names.h"

namespace lt::server {
namespace {

constexpr std::string_view avatarPrefix = "/image/users/av";
constexpr std::string_view avatarSuffix = ".png";

} // namespace

AccountPage::AccountPage(Services& services, Router& router)
    : _services(services), _uploadsByAccount(services.now, 20, 10min) {
    // The router keeps handlers bound to this object, so it has to stay at its address for as long
    // as the router may call them.
    router.script("login/cabinetlogin", this, &AccountPage::issueKeytoken);
    router.get(accountPagePath, std::bind_front(&AccountPage::open, this));
    router.post(accountPagePath, std::bind_front(&AccountPage::change, this));
    router.get(std::string(avatarPrefix) + '*', std::bind_front(&AccountPage::avatar, this));
}

Response AccountPage::issueKeytoken(const Request& request) {
    const auto account = _services.accounts.byNetindex(_services.sessions.require(request, "netindex").netindex);
    if (!account)
        return codeReply(code::refused);
    return jsonReply(
        DataConnectLoginCabinet{code::ok, _services.tickets.issue(Purpose::accountPageEntry, {account->address})});
}

/// The game's address brings a keytoken, which is exchanged for a visit; afterwards the cookie keeps the visit.
Response AccountPage::open(const Request& request) {
    // Without a valid keytoken, as on a reload, the visit comes from the cookie. A HEAD request
    // takes the same way, so it leaves the keytoken unspent for the GET that may follow.
    const std::string& keytoken = request.query.raw("token");
    const auto entry = _services.tickets.find(Purpose::accountPageEntry, keytoken);
    if (!entry || request.method == "HEAD")
        return show(request, request.cookies.raw(visitCookie));

    // The keytoken is revoked before the page is built, so opening the same address again finds no
    // entry and falls back to the cookie.
    _services.tickets.revoke(keytoken);
    const std::string visit = _services.tickets.issue(Purpose::accountPageVisit, *entry);
    // The new token is handed over directly because this request's cookies were sent before it
    // existed; the Set-Cookie below serves later requests.
    Response page = show(request, visit);
    page.headers.emplace_back("Set-Cookie", _services.cookie(visitCookie, visit));
    return page;
}

/// Every action comes back to the page by a redirect, so that a reload repeats none.
Outcome AccountPage::change(const Request& request) {
    // The token is read from the form and not from the cookie: a browser adds the cookie to a
    // request by itself, while the form has the token only when the page put it there.
    const Visit visit{request.form.raw("visit"), pageLanguage(request)};
    const auto account = accountOf(visit.token);
    if (!account)
        return closedAccountView(visit.language, translationOf(request, visit.language));

    const std::string& action = request.form.raw("action");
    // This branch returns on its own because its answer is ready only after the deferred job.
    if (action == "avatar")
        return changeAvatar(visit, request.form.raw("avatar"));
    Notice done = Notice::none;
    if (action == "rename") {
        const std::string name = cleanName(request.form.text("name"));
        // The name is accepted only if freeName() gives back exactly the same one for this
        // account. An empty name or any different answer changes nothing and returns with badName.
        if (name.empty() || _services.accounts.freeName(name, account->netindex) != name)
            return redirect(accountPageAddress(visit, Notice::badName));
        _services.accounts.rename(account->netindex, name);
        done = Notice::renamed;
    } else if (action == "removeavatar") {
        _services.accounts.removeAvatar(account->netindex);
        done = Notice::pictureRemoved;
    } else if (action == "delete") {
        _services.accounts.scheduleDeletion(account->netindex);
        done = Notice::deletionScheduled;
    } else if (action == "keep") {
        _services.accounts.cancelDeletion(account->netindex);
        done = Notice::deletionCancelled;
    } else {
        // An unknown action throws before the refresh and the redirect, so nothing has been
        // changed by then.
        throw BadRequest("there is no such action");
    }
    _services.sessions.refresh(account->netindex);
    return redirect(accountPageAddress(visit, done));
}

Outcome AccountPage::changeAvatar(const Visit& visit, const std::string& upload) {
    // value() relies on change() having just found the account for this token; called without that
    // check, it would throw.
    const std::string netindex = accountOf(visit.token).value().netindex;
    // The limit is counted for the account, not the visit, so a new visit brings no fresh
    // allowance. It is taken before the costly conversion is queued, and a picture that turns out
    // bad has used its share too.
    if (!_uploadsByAccount.take(netindex))
        return redirect(accountPageAddress(visit, Notice::tooOften));
    return defer(
        _services.computing, [upload] { return makeAvatar(upload); },
        [this, visit](const std::optional<std::string>& png) {
            // The account is looked up again because the visit or the account may have gone while
            // the job waited. An empty png means that the upload could not be used, and the old
            // avatar then stays.
            if (const auto account = accountOf(visit.token); account && png)
                _services.accounts.setAvatar(account->netindex, *png);
            return redirect(accountPageAddress(visit, png ? Notice::pictureSaved : Notice::badPicture));
        },
        Share{.account = netindex});
}

Response AccountPage::avatar(const Request& request) const {
    // Cuts the account's netindex out of the path: "/image/users/av123.png" leaves "123.png", then
    // "123". The path must begin with the prefix, as the route asks; substr would throw on a
    // shorter one.
    const std::string name = request.path.substr(avatarPrefix.size());
    auto png = name.ends_with(avatarSuffix)
                   ? _services.accounts.avatar(name.substr(0, name.size() - avatarSuffix.size()))
                   : std::nullopt;
    if (!png)
        return failure(404, "this player has no avatar");
    // An account's picture keeps its address when it is replaced, so a stored copy would go on
    // showing the old one.
    return {.type = "image/png", .body = std::move(*png), .headers = {{"Cache-Control", "no-store"}}};
}

std::optional<Account> AccountPage::accountOf(const std::string& visit) const {
    const auto ticket = _services.tickets.find(Purpose::accountPageVisit, visit);
    return ticket ? _services.accounts.byAddress(ticket->address) : std::nullopt;
}

Response AccountPage::show(const Request& request, const std::string& visit) const {
    const Language language = pageLanguage(request);
    const std::string translation = translationOf(request, language);
    const auto account = accountOf(visit);
    if (!account)
        return closedAccountView(language, translation);
    // "ask=delete" only brings up the question; the deletion itself needs a posted action. The
    // notice counts only if it was signed for this same visit.
    return accountView({visit, language}, *account, _services.accounts.avatar(account->netindex).has_value(),
                       {.notice = noticeNamed(request.query.raw("notice"), visit),
                        .confirmingDeletion = request.query.raw("ask") == "delete",
                        .translation = translation});
}

} // namespace lt::server
