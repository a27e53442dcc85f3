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
    Sessions(Database& database, const Accounts& accounts, Clock now, Duration liveFor,
             std::function<void(const std::string&)> onEnd);

    /// Ends the session of the login's cookie and the player's own, and opens a new one. Nothing when full.
    std::optional<Keys> open(DataLogin player, const Request& login);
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

    Database& _database;
    const Accounts& _accounts;
    const Clock _now;
    const Duration _liveFor;
    const std::function<void(const std::string&)> _onEnd;
    std::unordered_map<std::string, Session> _byNetindex;
    /// Under its cookie and its former cookie.
    std::unordered_map<std::string, Session*> _byCookie;
};

} // namespace lt::server
