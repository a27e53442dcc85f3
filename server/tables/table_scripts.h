#pragma once

#include "server/core/rate_limit.h"
#include "server/core/repeats.h"
#include "server/http/router.h"
#include "server/services.h"

namespace lt::server {

/// The lobby, the waiting room and the table in play with its chat.
class TableScripts {
public:
    TableScripts(Services& services, Router& router);

private:
    struct Place {
        const Table& table; ///< valid until the next commit
        int seat;
    };

    Response list(const Request& request);
    Response make(const Request& request);
    Response join(const Request& request);
    Response close(const Request& request);
    Response poll(const Request& request);
    Response turn(const Request& request);
    Response message(const Request& request);

    /// The open tables that the player may join, with those that have the player on their lists marked as friends.
    std::string lobbyList(const DataLogin& player, const std::string& gamename, int lang);
    const NetGamesListLobby& publicList(const std::string& gamename, int lang);
    bool admits(const Table& table, const DataLogin& player) const;
    Response sitDown(Table table, DataLogin player, const Request& request, const char* status);
    Place placeOf(const DataLogin& player, const Request& request) const;
    Place provenPlaceOf(const DataLogin& player, const Request& request) const;
    void forgetSeenLines(const Place& place, int seen);
    /// Where to look for the line among those sent lately, and under which key.
    std::pair<Repeats&, std::string> resends(const Table& table, const NetTable::TableMessage& line);

    struct WrittenList {
        NetGamesListLobby list;
        std::string text;
    };

    Sessions& _sessions;
    Tables& _tables;
    const Accounts& _accounts;
    const Clock _now;
    const Duration _seatTimeout;
    const int _tablesPerAddress;
    /// Everybody in a lobby gets the same long reply, so it is written once for each change. By gamename and language.
    std::map<std::pair<std::string, int>, WrittenList> _lists;
    unsigned _listsRevision = 0;
    Repeats _chatRetries;  ///< lines without an id, by their text
    Repeats _chatResends;  ///< lines with an id
    RateLimit _chatBySeat; ///< by table and sender
};

} // namespace lt::server
