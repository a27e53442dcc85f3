#pragma once

#include "server/core/database.h"
#include "server/core/time.h"

#include <optional>

namespace lt::server {

/// Stored as its number.
enum class Purpose { registration, passwordReset, accountPageEntry, accountPageVisit };

/// What the holder of a token may do with a mail address's account.
struct Ticket {
    std::string address;
    std::string passwordHash; ///< of a registration or a reset
    std::string name;         ///< of a registration
};

/// The expiring tokens of mailed links and of the account page.
class Tickets {
public:
    Tickets(Database& database, Clock now) : _database(database), _now(std::move(now)) {}

    /// Returns the token, of which only a digest is kept.
    std::string issue(Purpose purpose, const Ticket& ticket);
    /// The same, and the address's older tokens of that purpose stop working: only the newest mailed link counts.
    std::string issueAnew(Purpose purpose, const Ticket& ticket);
    std::optional<Ticket> find(Purpose purpose, const std::string& token) const;
    void revoke(const std::string& token);
    void revokeAll(const std::string& address);
    void forgetExpired();

private:
    Database& _database;
    const Clock _now;
};

} // namespace lt::server
