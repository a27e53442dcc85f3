#pragma once

#include "server/core/database.h"
#include "server/tables/table.h"
#include "server/tables/table_store.h"

#include <set>
#include <unordered_map>

namespace lt::server {

/// Every table, in memory for the polls and in the database for a restart. A player sits at one table at most.
class Tables {
public:
    /// Sees each change before it is stored, and may add to it and to the database, all in one transaction.
    /// `before` is absent for a new table.
    using Watcher = std::function<void(const Table* before, Table& after)>;

    /// Every stored seat gets a whole time-out to poll again.
    Tables(Database& database, Clock now, Duration seatTimeout, Watcher watcher);

    const Table* find(const std::string& id) const;
    const Table* tableOf(const std::string& netindex) const;
    /// Those with a free seat that are not for friends only: the longest waiting of each maker's address first, then
    /// the second of each, and so on, so that no address crowds the others out of the list.
    std::vector<const Table*> open(std::string_view gamename, int lang, size_t limit) const;
    /// The tables waiting for players that were made from that address (a `Table::maker`).
    int openFrom(const std::string& maker) const;
    /// Changes whenever an open table does.
    unsigned lobbyRevision() const { return _lobbyRevision; }

    /// Stores a new or changed table, or clears a deserted one away. When storing fails, nothing has changed.
    void commit(Table table);
    /// Restarts the seat's time-out.
    void notePoll(const Table& table, int seat, bool hasState);
    /// Does nothing for a player without a seat.
    void leave(const std::string& netindex);
    /// Gives up the seats that have not polled for the seat time-out, at most a few hundred a pass, the longest silent
    /// first.
    void unseatSilent();
    /// Skips the turns whose time and `grace` have passed, as the turn players' games should have; at most a few
    /// hundred a pass.
    void skipLate(Duration grace);

private:
    void keep(Table table);
    void forget(const std::string& id);

    Database& _database;
    TableStore _store{_database};
    const Clock _now;
    const Duration _seatTimeout;
    const Watcher _watcher;
    std::unordered_map<std::string, Table> _byId;
    std::unordered_map<std::string, const Table*> _byPlayer;
    std::set<std::pair<std::int64_t, const Table*>> _open;
    std::unordered_map<std::string, int> _openByMaker;
    unsigned _lobbyRevision = 0;
};

} // namespace lt::server
