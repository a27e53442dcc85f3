#pragma once

#include "server/core/database.h"
#include "server/core/time.h"

namespace lt::server {

/// Which registered players have sat at one table, and when they last did.
class Encounters {
public:
    /// How long after leaving a table its players may still befriend, like and complain about each other.
    static constexpr Duration memory = std::chrono::hours(24);

    Encounters(Database& database, Clock now) : _database(database), _now(std::move(now)) {}

    /// Guests are not remembered.
    void meet(const std::string& one, const std::string& other);
    bool haveMet(const std::string& one, const std::string& other) const;
    void forgetOld();

private:
    Database& _database;
    const Clock _now;
};

} // namespace lt::server
