#pragma once

#include "server/core/database.h"
#include "server/core/time.h"

namespace lt::server {

/// The complaints and the suggested words that wait for the operator: a bounded number of each, forgotten when old.
class Reports {
public:
    Reports(Database& database, Clock now, int most, Duration kept)
        : _database(database), _now(std::move(now)), _most(most), _kept(kept) {}

    /// Keeps a complaint, once until the operator has dealt with it. False when there is no room.
    bool complain(const std::string& sender, const std::string& target);
    /// False when there is no room.
    bool suggest(const std::string& sender, int lang, const std::string& word, const std::string& description);
    void forgetOld();

private:
    bool hasRoom(const char* countQuery) const;

    Database& _database;
    const Clock _now;
    const int _most;
    const Duration _kept;
};

} // namespace lt::server
