/*
 * Issues random tokens and keeps a row for each under the token's digest, with a purpose and an
 * expiry time. `find` only looks a token up and does not use it up; the caller ends it with
 * `revoke`, `revokeAll` or `settle`.
 */
#include "server/accounts/tickets.h"

#include "server/core/secrets.h"

namespace lt::server {
namespace {

/// The mails and the /doc/ pages tell players these.
Duration lifetime(Purpose purpose) {
    switch (purpose) {
    case Purpose::registration: return 24h;
    case Purpose::passwordReset: return 1h;
    case Purpose::accountPageEntry: return 10min;
    case Purpose::accountPageVisit: break;
    case Purpose::registrationDone:
    case Purpose::passwordResetDone: return 0min; // a done link keeps the time of the one that it was
    }
    // Reached by `accountPageVisit`, through its `break`.
    return 30min;
}

} // namespace

Purpose donePurpose(Purpose purpose) {
    // Meant for the two mailed purposes: whatever is not a registration becomes a finished
    // password reset.
    return purpose == Purpose::registration ? Purpose::registrationDone : Purpose::passwordResetDone;
}

std::string Tickets::issue(Purpose purpose, const Ticket& ticket) {
    std::string token = randomToken();
    // The expiry is fixed here: a registration issued at second 1,000,000 expires at 1,086,400.
    // The plain token exists only in the return value and cannot be read back from the table.
    _database.run("INSERT INTO tickets VALUES(?, ?, ?, ?, ?, ?)", digest(token), static_cast<int>(purpose),
                  ticket.address, ticket.passwordHash, ticket.name, unixSeconds(_now() + lifetime(purpose)));
    return token;
}

std::string Tickets::issueAnew(Purpose purpose, const Ticket& ticket) {
    // Links already marked done have another purpose and stay.
    _database.run("DELETE FROM tickets WHERE address = ? AND purpose = ?", ticket.address, static_cast<int>(purpose));
    return issue(purpose, ticket);
}

std::optional<Ticket> Tickets::find(Purpose purpose, const std::string& token) const {
    // The purpose must match too, so a token works only for what it was issued for. One that
    // expires at second 1000 is found at 999 and no longer at 1000, when `forgetExpired` may
    // delete it.
    auto rows = _database.query(
        "SELECT address, password_hash, name FROM tickets WHERE digest = ? AND purpose = ? AND expires > ?",
        digest(token), static_cast<int>(purpose), unixSeconds(_now()));
    if (!rows.executeStep())
        return std::nullopt;
    return Ticket{rows.getColumn(0).getString(), rows.getColumn(1).getString(), rows.getColumn(2).getString()};
}

void Tickets::revoke(const std::string& token) {
    _database.run("DELETE FROM tickets WHERE digest = ?", digest(token));
}

void Tickets::revokeAll(const std::string& address) {
    _database.run("DELETE FROM tickets WHERE address = ?", address);
}

void Tickets::settle(const std::string& address, Purpose purpose) {
    // `expires` is left alone, so a done link lasts as long as it would have. `find` with the old
    // purpose now misses it, and with the done one still returns its address and name.
    _database.run("UPDATE tickets SET purpose = ?, password_hash = '' WHERE address = ? AND purpose = ?",
                  static_cast<int>(donePurpose(purpose)), address, static_cast<int>(purpose));
    _database.run("DELETE FROM tickets WHERE address = ? AND purpose IN (?, ?)", address,
                  static_cast<int>(Purpose::accountPageEntry), static_cast<int>(Purpose::accountPageVisit));
}

void Tickets::forgetExpired() {
    _database.run("DELETE FROM tickets WHERE expires <= ?", unixSeconds(_now()));
}

} // namespace lt::server
