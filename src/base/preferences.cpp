/*
 * Holds the preferences in a map in memory, with an SQLite table as the lasting copy. Opening
 * checks the file and loads the table; from then on reads are answered from the map, and a change
 * goes to the map and puts its key into a set. `flush` writes just those keys in one transaction,
 * then asks `DiskSync` to carry it on to the disk.
 */
#include "base/preferences.h"

#include "base/disk_sync.h"
#include "base/files.h"
#include "base/log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <utility>

namespace lt {
namespace {

constexpr int busyTimeoutMs = 250;

/// A plain error here means that the table is not ours.
bool meansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

} // namespace

Preferences::Preferences(const std::filesystem::path& file) {
    try {
        open(file);
    } catch (const SQLite::Exception& error) {
        // The failure may have come halfway through loading, so the connection and the rows read
        // so far are dropped before the file is moved and opened anew.
        _database.reset();
        _values.clear();
        if (meansDamage(error))
            _damagedCopy = moveAside(file);
        // A busy or read-only file does not count as damage: nothing is moved, and the caller gets
        // the error. The second `open` stands outside the `try`, so its failure reaches the caller
        // too.
        if (!_damagedCopy)
            throw std::runtime_error("cannot open " + file.string() + ": " + error.what());
        open(file);
    }
    _sync = std::make_unique<DiskSync>(file);
}

Preferences::~Preferences() {
    flush();
}

void Preferences::open(const std::filesystem::path& file) {
    _database =
        std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
    // SQLite may open a write-protected file for reading only, despite the flag. Checking here
    // makes that fail at the start and not at the first flush.
    if (sqlite3_db_readonly(_database->getHandle(), "main") == 1)
        throw SQLite::Exception("the file is read-only", SQLITE_READONLY);
    // The code thrown is one that `meansDamage` accepts, which is what gets the file moved aside.
    if (_database->execAndGet("PRAGMA integrity_check(1)").getString() != "ok")
        throw SQLite::Exception("the integrity check failed", SQLITE_CORRUPT);
    // A flush only writes the log, which outlives the process. `DiskSync` syncs the log and folds it into the file.
    // This connection syncs only the log's header when the log begins anew, so that no order in which the disk takes
    // the writes that follow can leave the file damaged.
    _database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;"
                    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");

    for (SQLite::Statement rows(*_database, "SELECT key, value FROM preferences"); rows.executeStep();) {
        const SQLite::Column value = rows.getColumn(1);
        _values[rows.getColumn(0).getString()] = value.isInteger() ? Value(value.getInt()) : Value(value.getString());
    }
}

bool Preferences::has(const std::string& key) const {
    return _values.contains(key);
}

int Preferences::getInt(const std::string& key) const {
    const int* value = has(key) ? std::get_if<int>(&_values.at(key)) : nullptr;
    return value ? *value : 0;
}

std::string Preferences::getString(const std::string& key) const {
    const std::string* value = has(key) ? std::get_if<std::string>(&_values.at(key)) : nullptr;
    return value ? *value : "";
}

void Preferences::setInt(const std::string& key, int value) {
    set(key, value);
}

void Preferences::setString(const std::string& key, std::string value) {
    set(key, std::move(value));
}

void Preferences::set(const std::string& key, Value value) {
    // Setting an equal value marks nothing as changed, so it causes no write.
    if (has(key) && _values.at(key) == value)
        return;
    _values[key] = std::move(value);
    _changed.insert(key);
}

// The erased key stays in `_changed` without a value, which `store` takes as the order to delete
// its row.
void Preferences::remove(const std::string& key) {
    if (_values.erase(key) > 0)
        _changed.insert(key);
}

bool Preferences::flush() {
    // With a batch open, true means only that nothing has failed; the changes wait for the last
    // batch to end.
    if (_changed.empty() || _batches > 0)
        return true;
    try {
        // If a statement throws, the transaction rolls back when it is destroyed, and `_changed`
        // keeps its keys for the next flush.
        SQLite::Transaction transaction(*_database);
        for (const std::string& key : _changed)
            store(key);
        transaction.commit();
    } catch (const std::exception& error) {
        logWarning(std::string("cannot store the preferences: ") + error.what());
        noteStoring(false);
        return false;
    }
    _changed.clear();
    _sync->request();
    noteStoring(true);
    return true;
}

void Preferences::noteStoring(bool works) {
    // Only a turn is signalled: after two failures and a success, the handlers hear false once,
    // then true.
    if (std::exchange(_storing, works) != works)
        storingChanged(works);
}

void Preferences::store(const std::string& key) {
    SQLite::Statement change(*_database, has(key) ? "REPLACE INTO preferences(key, value) VALUES(?, ?)"
                                                  : "DELETE FROM preferences WHERE key = ?");
    change.bind(1, key);
    if (has(key))
        std::visit([&](const auto& value) { change.bind(2, value); }, _values.at(key));
    change.exec();
}

} // namespace lt
