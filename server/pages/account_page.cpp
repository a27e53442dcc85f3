#include "server/pages/account_page.h"

#include "server/accounts/avatar.h"
#include "server/accounts/names.h"

namespace lt::server {
namespace {

constexpr const char* visitCookie = "lettertrail_visit";
constexpr std::string_view avatarPrefix = "/image/users/av";
constexpr std::string_view avatarSuffix = ".png";

Language languageOf(const Request& request) {
    return request.query.raw("lang") == "0" ? Language::russian : Language::english;
}

} // namespace

AccountPage::AccountPage(Services& services, Router& router)
    : _services(services), _uploadsByAccount(services.now, 20, 10min) {
    router.script("login/cabinetlogin", this, &AccountPage::issueKeytoken);
    router.get(scriptPath("login/cabinet"), std::bind_front(&AccountPage::open, this));
    router.post(scriptPath("login/cabinet"), std::bind_front(&AccountPage::change, this));
    router.get(std::string(avatarPrefix) + '*', std::bind_front(&AccountPage::avatar, this));
}

Response AccountPage::issueKeytoken(const Request& request) {
    const auto account = _services.accounts.byNetindex(_services.sessions.require(request, "netindex").netindex);
    if (!account)
        return codeReply(code::refused);
    return jsonReply(
        DataConnectLoginCabinet{code::ok, _services.tickets.issue(Purpose::accountPageEntry, {account->address})});
}

Response AccountPage::open(const Request& request) {
    const std::string& keytoken = request.query.raw("token");
    const auto entry = _services.tickets.find(Purpose::accountPageEntry, keytoken);
    if (!entry || request.method == "HEAD")
        return show({request.cookies.raw(visitCookie), languageOf(request)});

    _services.tickets.revoke(keytoken);
    const Visit visit{_services.tickets.issue(Purpose::accountPageVisit, *entry), languageOf(request)};
    Response page = show(visit);
    page.headers.emplace_back("Set-Cookie", _services.cookie(visitCookie, visit.token));
    return page;
}

Outcome AccountPage::change(const Request& request) {
    const Visit visit{request.form.raw("visit"), languageOf(request)};
    const auto account = accountOf(visit);
    if (!account)
        return closedAccountView(visit.language);

    const std::string& action = request.form.raw("action");
    if (action == "avatar")
        return changeAvatar(visit, request.form.raw("avatar"));
    if (action == "rename") {
        const std::string name = cleanName(request.form.text("name"));
        if (name.empty())
            return show(visit, Notice::badName);
        _services.accounts.rename(account->netindex, name);
    } else if (action == "removeavatar") {
        _services.accounts.removeAvatar(account->netindex);
    } else if (action == "delete") {
        _services.accounts.scheduleDeletion(account->netindex);
    } else if (action == "keep") {
        _services.accounts.cancelDeletion(account->netindex);
    } else {
        throw BadRequest("there is no such action");
    }
    _services.sessions.refresh(account->netindex);
    return show(visit, Notice::saved);
}

Outcome AccountPage::changeAvatar(const Visit& visit, const std::string& upload) {
    if (!_uploadsByAccount.take(accountOf(visit).value().netindex))
        return show(visit, Notice::tooOften);
    return defer(
        _services.computing, [upload] { return makeAvatar(upload); },
        [this, visit](const std::optional<std::string>& png) {
            if (const auto account = accountOf(visit); account && png)
                _services.accounts.setAvatar(account->netindex, *png);
            return show(visit, png ? Notice::saved : Notice::badPicture);
        });
}

Response AccountPage::avatar(const Request& request) const {
    const std::string name = request.path.substr(avatarPrefix.size());
    auto png = name.ends_with(avatarSuffix)
                   ? _services.accounts.avatar(name.substr(0, name.size() - avatarSuffix.size()))
                   : std::nullopt;
    if (!png)
        return failure(404, "this player has no avatar");
    return {.type = "image/png", .body = std::move(*png), .headers = {{"Cache-Control", "no-store"}}};
}

std::optional<Account> AccountPage::accountOf(const Visit& visit) const {
    const auto ticket = _services.tickets.find(Purpose::accountPageVisit, visit.token);
    return ticket ? _services.accounts.byAddress(ticket->address) : std::nullopt;
}

Response AccountPage::show(const Visit& visit, Notice notice) const {
    const auto account = accountOf(visit);
    if (!account)
        return closedAccountView(visit.language);
    return accountView(visit, *account, _services.accounts.avatar(account->netindex).has_value(), notice);
}

} // namespace lt::server
