#pragma once

#include "server/core/database.h"
#include "server/core/time.h"

#include <optional>

namespace lt::server {

/// Stored as its number. A mailed link that did its work stays, as done, until it would have expired, so that its
/// page can say what became of it.
enum class Purpose {
    registration,
    passwordReset,
    accountPageEntry,
    accountPageVisit,
    registrationDone,
    passwordResetDone
};

/// What a link of that purpose becomes once its work is done.
Purpose donePurpose(Purpose purpose);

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
    /// Marks the address's mailed links of the same kind as `purpose` done, forgetting their passwords, and revokes
    /// its other tokens.
    void settle(const std::string& address, Purpose purpose);
    void forgetExpired();

private:
    Database& _database;
    const Clock _now;
};

} // namespace lt::server
