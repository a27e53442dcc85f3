/*
 * Keeps the logged-in sessions in memory, found by netindex or by cookie digest, with a database
 * row for each, from which the constructor rebuilds them. `open` ends whatever session the device
 * or the player had before it stores the new one. `admit` then matches a request's cookie and
 * renews `lastSeen`, by which `isLiveElsewhere`, `endIdle` and `makeRoom` judge. Until the device
 * first uses its new cookie, its former one leads to the new session as well. The class takes no
 * lock, so calls must not overlap.
 */
#include "server/accounts/sessions.h"

#include "server/core/secrets.h"
#include "server/http/router.h"

#include <algorithm>
#include <span>
#include <utility>

namespace lt::server {
namespace {

constexpr Duration idleLifetime = 1h;
/// Of the sessions, when all are taken; so that a crowd of logins costs one search for each hundred.
constexpr size_t shareToEnd = 100;

std::string cookieOf(const Request& request) {
    return digest(request.cookies.raw(sessionCookie));
}

/// Devices without a regtoken all send the same.
bool isRealToken(const std::string& regtoken) {
    // If the shared default were kept in `openedWith`, any device that sends it would pass in
    // `isLiveElsewhere` for the one that logged in.
    return !regtoken.empty() && regtoken != DataLogin().regtoken;
}

} // namespace

Sessions::Sessions(Database& database, const Accounts& accounts, Clock now, Duration liveFor, size_t most,
                   std::function<void(const std::string&)> onEnd)
    : _database(database), _accounts(accounts), _now(std::move(now)), _liveFor(liveFor), _most(most),
      _onEnd(std::move(onEnd)) {
    // `lastSeen` is not stored, so after a restart each session counts as just seen. The stored
    // name lasts only where `refresh` finds no account.
    auto rows = _database.query("SELECT netindex, name, cookie_digest, regtoken_digest FROM sessions");
    while (rows.executeStep()) {
        const std::string netindex = rows.getColumn(0).getString();
        keep({.player = {.netindex = netindex, .playername = rows.getColumn(1).getString()},
              .cookie = rows.getColumn(2).getString(),
              .regtoken = rows.getColumn(3).getString(),
              .lastSeen = _now()});
        refresh(netindex);
    }
}

Sessions::Keys Sessions::open(DataLogin player, const Request& login) {
    const std::string& presented = login.form.raw("regtoken");
    Keys keys{.cookie = randomToken(), .regtoken = randomToken()};
    // A device keeps its regtoken for as long as it holds the account.
    if (const auto own = _byNetindex.find(player.netindex);
        own != _byNetindex.end() && own->second.regtoken == digest(presented))
        keys.regtoken = presented;

    Session session{.player = std::move(player),
                    .cookie = digest(keys.cookie),
                    .regtoken = digest(keys.regtoken),
                    .lastSeen = _now(),
                    .openedWith = isRealToken(presented) ? digest(presented) : ""};
    const std::string cookie = cookieOf(login);
    // A device that missed the reply comes back with its former cookie. Say it was player 5 and
    // logged in as 7: the cookie of 5 now finds the session of 7, whose own cookie differs, so
    // `formerNetindex` is taken over as 5, the player the device still believes it is.
    if (const Session* former = byCookie(cookie)) {
        session.formerCookie = cookie;
        session.formerNetindex = former->cookie == cookie ? former->player.netindex : former->formerNetindex;
        end(former->player.netindex);
    }
    // The player may also be logged in on another device. That row must be gone before the INSERT,
    // as netindex is the primary key; if the lines above already ended it, this does nothing.
    end(session.player.netindex);
    if (_byNetindex.size() >= _most)
        makeRoom();

    _database.run("INSERT INTO sessions VALUES(?, ?, ?, ?)", session.player.netindex, session.cookie, session.regtoken,
                  session.player.playername);
    keep(std::move(session));
    return keys;
}

bool Sessions::isKnownDevice(const Request& request) const {
    return byCookie(cookieOf(request)) != nullptr;
}

bool Sessions::isLiveElsewhere(const std::string& netindex, const std::string& regtoken) const {
    const auto found = _byNetindex.find(netindex);
    if (found == _byNetindex.end())
        return false;
    const Session& session = found->second;
    const std::string presented = digest(regtoken);
    // Neither the current regtoken nor the one presented at login counts as another device, so a
    // login repeated after a lost reply is not held up by its own first attempt.
    return _now() - session.lastSeen <= _liveFor && presented != session.regtoken && presented != session.openedWith;
}

const DataLogin& Sessions::require(const Request& request) {
    return admit(request, nullptr);
}

const DataLogin& Sessions::require(const Request& request, const char* field) {
    return admit(request, &request.form.raw(field));
}

const DataLogin& Sessions::admit(const Request& request, const std::string* netindex) {
    const std::string cookie = cookieOf(request);
    Session* session = byCookie(cookie);
    // `byCookie` also finds a session by its former cookie, which does not admit anyone: only the
    // current one does.
    if (!session || session->cookie != cookie || (netindex && *netindex != session->player.netindex))
        throw Refusal{code::notRecognised};
    session->lastSeen = _now();
    // The new cookie has arrived, so the changeover is over. `exchange` clears the field and hands
    // the old key to `erase`; from here on the former cookie is unknown.
    if (!session->formerCookie.empty())
        _byCookie.erase(std::exchange(session->formerCookie, ""));
    return session->player;
}

bool Sessions::isChangingOver(const Request& request) const {
    const std::string cookie = cookieOf(request);
    const Session* session = byCookie(cookie);
    const std::string& named = request.form.raw("netindex");
    // True for the former player's netindex sent with either cookie. The last condition leaves out
    // a player who logged in again as themselves and already sends the new cookie, since nothing
    // differs any more.
    return session && !session->formerCookie.empty() && named == session->formerNetindex &&
           (cookie != session->cookie || named != session->player.netindex);
}

void Sessions::refresh(const std::string& netindex) {
    const auto found = _byNetindex.find(netindex);
    if (const auto account = _accounts.byNetindex(netindex); account && found != _byNetindex.end())
        found->second.player = _accounts.profile(*account);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): callers pass the netindex of the session that this erases
void Sessions::end(std::string netindex) {
    const auto found = _byNetindex.find(netindex);
    if (found == _byNetindex.end())
        return;
    // Runs while the session can still be found, before its row and its entries go.
    _onEnd(netindex);
    _database.run("DELETE FROM sessions WHERE netindex = ?", netindex);
    _byCookie.erase(found->second.cookie);
    _byCookie.erase(found->second.formerCookie);
    _byNetindex.erase(found);
}

void Sessions::endIdle() {
    // A session that still counts as live is never idle: with `_liveFor` at 10 minutes the cut is
    // one hour, with 2 hours it is two.
    const Time oldest = _now() - std::max(idleLifetime, _liveFor);
    std::vector<std::string> idle;
    for (const auto& [netindex, session] : _byNetindex) {
        if (session.lastSeen < oldest)
            idle.push_back(netindex);
    }
    // `end` erases from the map, so it cannot run inside the loop over it.
    for (const std::string& netindex : idle)
        end(netindex);
}

// Called with at least `_most` sessions. At a limit of 1000, a full house ends 10, a hundredth of
// the limit; 1200 sessions loaded under that limit end 201, which leaves 999 and a place for the
// new one.
void Sessions::makeRoom() {
    std::vector<const Session*> idlest;
    idlest.reserve(_byNetindex.size());
    for (const auto& [netindex, session] : _byNetindex)
        idlest.push_back(&session);
    const auto ahead = [](const Session* one, const Session* other) {
        // False sorts before true, so guests come first, and within each group the one seen
        // longest ago.
        return std::pair(!one->player.isGuest(), one->lastSeen) < std::pair(!other->player.isGuest(), other->lastSeen);
    };
    // More when the limit has been lowered since the sessions were stored.
    const size_t count = std::min(idlest.size(), std::max({idlest.size() + 1 - _most, _most / shareToEnd, size_t(1)}));
    // Only the first `count` have to be the right ones, in no particular order, which spares a
    // full sort.
    std::ranges::nth_element(idlest, idlest.begin() + static_cast<std::ptrdiff_t>(count - 1), ahead);
    std::vector<std::string> ending;
    for (const Session* session : std::span(idlest).first(count))
        ending.push_back(session->player.netindex);
    for (const std::string& netindex : ending)
        end(netindex);
}

Session* Sessions::byCookie(const std::string& cookie) const {
    const auto found = _byCookie.find(cookie);
    return found == _byCookie.end() ? nullptr : found->second;
}

void Sessions::keep(Session session) {
    // `_byCookie` points into this map. Rehashing leaves those pointers valid but erasing does
    // not, so `end` removes both cookie entries along with the session. Any earlier session of the
    // player must have been ended first, or its cookies would lead to this one.
    Session& kept = _byNetindex[session.player.netindex];
    kept = std::move(session);
    _byCookie[kept.cookie] = &kept;
    if (!kept.formerCookie.empty())
        _byCookie[kept.formerCookie] = &kept;
}

} // namespace lt::server
