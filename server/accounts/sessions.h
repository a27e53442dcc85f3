#pragma once

#include "server/accounts/accounts.h"
#include "server/http/request.h"

#include <unordered_map>

namespace lt::server {

constexpr const char* sessionCookie = "lettertrail_session";

/// One player who is logged in on one device. Cookies and regtokens are held as digests.
struct Session {
    DataLogin player; ///< without the regtoken
    std::string cookie;
    std::string regtoken;
    Time lastSeen;

    /// The regtoken that the login presented. A device that missed the reply presents it again.
    std::string openedWith;
    /// Who the device was before that login, until it first uses this session.
    std::string formerCookie;
    std::string formerNetindex;
};

/// Who is logged in. Every change is stored before it shows.
class Sessions {
public:
    struct Keys {
        std::string cookie;
        std::string regtoken;
    };

    /// A session counts as live for `liveFor` after its last request. `onEnd` gets the netindex of each that ends.
    /// There are never more than `most`.
    Sessions(Database& database, const Accounts& accounts, Clock now, Duration liveFor, size_t most,
             std::function<void(const std::string&)> onEnd);

    /// Ends the session of the login's cookie and the player's own, and opens a new one. When all are taken, the
    /// longest idle guests, or failing them the longest idle players, make room.
    Keys open(DataLogin player, const Request& login);
    /// Whether the request's cookie belongs to a session, which a login from it would replace.
    bool isKnownDevice(const Request& request) const;
    /// Whether a device other than the holder of `regtoken` is using the account.
    bool isLiveElsewhere(const std::string& netindex, const std::string& regtoken) const;

    /// The player of the request's cookie. Throws Refusal when there is none.
    const DataLogin& require(const Request& request);
    /// The same, and that must be the player whom the form names in `field`.
    const DataLogin& require(const Request& request, const char* field);
    /// Whether the request still names the player that its device was, since the login's reply is under way.
    bool isChangingOver(const Request& request) const;

    /// Rereads a player whose account has changed.
    void refresh(const std::string& netindex);
    void end(std::string netindex);
    void endIdle();

private:
    Session* byCookie(const std::string& cookie) const;
    const DataLogin& admit(const Request& request, const std::string* netindex);
    void keep(Session session);
    void makeRoom();

    Database& _database;
    const Accounts& _accounts;
    const Clock _now;
    const Duration _liveFor;
    const size_t _most;
    const std::function<void(const std::string&)> _onEnd;
    std::unordered_map<std::string, Session> _byNetindex;
    /// Under its cookie and its former cookie.
    std::unordered_map<std::string, Session*> _byCookie;
};

} // namespace lt::server
