#pragma once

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

    std::string lobbyList(const std::string& gamename, int lang);
    Response sitDown(Table table, DataLogin player, const Request& request, const char* status);
    Place placeOf(const DataLogin& player, const Request& request) const;
    Place provenPlaceOf(const DataLogin& player, const Request& request) const;
    std::vector<NetTable::TableMessage> takeInbox(const Place& place);

    Sessions& _sessions;
    Tables& _tables;
    const Clock _now;
    /// Everybody in a lobby gets the same long reply, so it is written once for each change. By gamename and language.
    std::map<std::pair<std::string, int>, std::string> _lists;
    unsigned _listsRevision = 0;
};

} // namespace lt::server
