/*
 * Records that two registered players met and answers whether they did so within the last day. A
 * meeting becomes two rows, one for each direction, so a lookup needs only one order of the pair.
 */
#include "server/accounts/encounters.h"

namespace lt::server {
namespace {

bool isGuest(const std::string& netindex) {
    return netindex.find('$') != std::string::npos;
}

} // namespace

void Encounters::meet(const std::string& one, const std::string& other) {
    if (isGuest(one) || isGuest(other) || one == other)
        return;
    for (const auto& [account, seen] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        // Nothing is stored unless both accounts exist; meeting again only renews the time.
        _database.run("INSERT INTO encounters SELECT ?1, ?2, ?3 WHERE EXISTS (SELECT 1 FROM accounts WHERE id = ?1) "
                      "AND EXISTS (SELECT 1 FROM accounts WHERE id = ?2) ON CONFLICT DO UPDATE SET met = excluded.met",
                      *account, *seen, unixSeconds(_now()));
    }
}

bool Encounters::haveMet(const std::string& one, const std::string& other) const {
    auto rows = _database.query("SELECT 1 FROM encounters WHERE account = ? AND other = ? AND met >= ?", one, other,
                                unixSeconds(_now() - memory));
    return rows.executeStep();
}

void Encounters::forgetOld() {
    // The strict comparison complements the >= in haveMet, so only rows that it already ignores
    // are deleted.
    _database.run("DELETE FROM encounters WHERE met < ?", unixSeconds(_now() - memory));
}

} // namespace lt::server
