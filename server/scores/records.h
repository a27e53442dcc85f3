#pragma once

#include "server/core/database.h"
#include "server/core/rate_limit.h"
#include "server/tables/table.h"

namespace lt::server {

/// Each account's online statistics. The server settles them itself, by the game's own rules, from the tables that
/// it relays to their end; what a game posts can only agree with that.
class Records {
public:
    /// `prefix` is the installation's `constscorename`; an account's games settle at most `gamesPerHour` times an
    /// hour.
    Records(Database& database, std::string prefix, Clock now, int gamesPerHour)
        : _database(database), _prefix(std::move(prefix)), _settledByAccount(std::move(now), gamesPerHour, 1h) {}

    /// The name under which a table's games count.
    std::string nameFor(const GameSettings& settings) const;
    /// As stored; for nobody, a new record, as the game begins with.
    PlayerStatistics read(const std::string& netindex, const std::string& name) const;

    /// Gives every seat of a table that has just filled the record that its game fetches at the start.
    void recall(Table& table) const;
    /// Stores the new records of the registered players who are still at a table that has just ended, when at least
    /// two of its players played a word.
    void settle(const Table& table);
    /// Whether a record that a game posts is the one settled. It changes nothing: the server's clock dates a record.
    bool agree(const std::string& netindex, const std::string& name, const PlayerStatistics& posted) const;

private:
    void store(const std::string& netindex, const std::string& name, const PlayerStatistics& statistics,
               const std::string& settled);

    Database& _database;
    const std::string _prefix;
    RateLimit _settledByAccount;
};

} // namespace lt::server
