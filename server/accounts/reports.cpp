/*
 * Writes complaints and suggested words into two tables and takes no more once a table is full;
 * `forgetOld` makes room again by deleting rows older than the keeping time.
 */
#include "server/accounts/reports.h"

namespace lt::server {

bool Reports::complain(const std::string& sender, const std::string& target) {
    if (!hasRoom("SELECT count(*) FROM complaints"))
        return false;
    // A pair that already waits adds no row and still answers true, as long as the table has room.
    _database.run("INSERT INTO complaints(sent, sender, target) SELECT ?1, ?2, ?3 WHERE NOT EXISTS "
                  "(SELECT 1 FROM complaints WHERE sender = ?2 AND target = ?3)",
                  unixSeconds(_now()), sender, target);
    return true;
}

bool Reports::suggest(const std::string& sender, int lang, const std::string& word, const std::string& description) {
    if (!hasRoom("SELECT count(*) FROM word_feedback"))
        return false;
    // The subselect turns a sender without an account into NULL, which the foreign key accepts.
    _database.run("INSERT INTO word_feedback VALUES(?, (SELECT id FROM accounts WHERE id = ?), ?, ?, ?)",
                  unixSeconds(_now()), sender, lang, word, description);
    return true;
}

void Reports::forgetOld() {
    const std::int64_t oldest = unixSeconds(_now() - _kept);
    _database.run("DELETE FROM complaints WHERE sent < ?", oldest);
    _database.run("DELETE FROM word_feedback WHERE sent < ?", oldest);
}

bool Reports::hasRoom(const char* countQuery) const {
    auto rows = _database.query(countQuery);
    // With `_most` at 100, 99 rows leave room and 100 do not.
    return rows.executeStep() && rows.getColumn(0).getInt() < _most;
}

} // namespace lt::server
