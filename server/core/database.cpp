#include "server/core/database.h"

#include "base/environment.h"
#include "base/log.h"

#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <iterator>
#include <sqlite3.h>
#include <sys/file.h>

namespace lt::server {
namespace {

namespace fs = std::filesystem;

constexpr int busyMilliseconds = 2000;

// Times are Unix seconds. An account's id, written in decimal, is its netindex, and is never given out again.
constexpr const char* schema = R"(
CREATE TABLE accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT, address TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
    name TEXT NOT NULL, delete_at INTEGER);
CREATE INDEX accounts_by_deletion ON accounts(delete_at) WHERE delete_at IS NOT NULL;
CREATE TABLE avatars(account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, png BLOB NOT NULL);
CREATE TABLE tickets(
    digest TEXT PRIMARY KEY, purpose INTEGER NOT NULL, address TEXT NOT NULL, password_hash TEXT NOT NULL,
    name TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE sessions(
    netindex TEXT PRIMARY KEY, cookie_digest TEXT NOT NULL, regtoken_digest TEXT NOT NULL, name TEXT NOT NULL)
    WITHOUT ROWID;
CREATE TABLE friends(
    account INTEGER REFERENCES accounts ON DELETE CASCADE, friend INTEGER REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY(account, friend)) WITHOUT ROWID;
CREATE INDEX friends_by_friend ON friends(friend);
CREATE TABLE likes(
    account INTEGER REFERENCES accounts ON DELETE CASCADE, liker INTEGER REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY(account, liker)) WITHOUT ROWID;
CREATE INDEX likes_by_liker ON likes(liker);
CREATE TABLE complaints(
    sent INTEGER NOT NULL, sender INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    target INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE);
CREATE TABLE word_feedback(
    sent INTEGER NOT NULL, sender INTEGER REFERENCES accounts ON DELETE SET NULL, lang INTEGER NOT NULL,
    word TEXT NOT NULL, description TEXT NOT NULL);
CREATE TABLE scores(
    account INTEGER REFERENCES accounts ON DELETE CASCADE, name TEXT, exp INTEGER NOT NULL, date TEXT NOT NULL,
    statistics TEXT NOT NULL, PRIMARY KEY(account, name)) WITHOUT ROWID;
CREATE INDEX scores_by_rank ON scores(name, exp DESC, date);
CREATE TABLE game_tables(id TEXT PRIMARY KEY, record TEXT NOT NULL);

CREATE VIEW ranked_players AS
    SELECT scores.*, accounts.name AS player, (SELECT count(*) FROM likes WHERE likes.account = id) AS likes
    FROM scores JOIN accounts ON id = scores.account;
CREATE VIEW complaint_report AS
    SELECT target AS netindex, name, address, count(*) AS complaints, count(DISTINCT sender) AS senders,
           datetime(max(sent), 'unixepoch') AS latest
    FROM complaints JOIN accounts ON id = target GROUP BY target ORDER BY senders DESC, latest DESC;
CREATE VIEW word_report AS
    SELECT datetime(sent, 'unixepoch') AS received, iif(lang = 0, 'ru', 'en') AS language, word, description, sender
    FROM word_feedback ORDER BY sent DESC;
)";

/// Each takes the schema one version further, beginning with the one above at version 1.
constexpr const char* migrations[] = {
    // Who has sat with whom, one row each way, for the actions between players. A score's "settled" is the date at
    // which the server settled it from a finished table.
    R"(
CREATE TABLE encounters(
    account INTEGER REFERENCES accounts ON DELETE CASCADE, other INTEGER REFERENCES accounts ON DELETE CASCADE,
    met INTEGER NOT NULL, PRIMARY KEY(account, other)) WITHOUT ROWID;
CREATE INDEX encounters_by_time ON encounters(met);
ALTER TABLE scores ADD COLUMN settled TEXT NOT NULL DEFAULT '';
)",
    // What each name looks like, so that no other player takes it or a name that looks the same; filled in by the
    // server, since SQL cannot compute it.
    R"(
ALTER TABLE accounts ADD COLUMN skeleton TEXT;
CREATE INDEX accounts_by_skeleton ON accounts(skeleton);
)",
    // A table's latest state as it was uploaded, beside the record rather than written again inside it; where it is
    // null, the record holds it.
    R"(
ALTER TABLE game_tables ADD COLUMN state TEXT;
)",
    // Skeletons now leave out variation selectors and the like, and fold compatibility forms before the case: the
    // server computes them again at its start.
    R"(
UPDATE accounts SET skeleton = NULL;
)",
    // A table's state, and each chat line, in rows of their own, so that a change writes only what it changed. Where
    // a table has no state here, its row or its record holds it, and its record may hold chat lines too.
    R"(
CREATE TABLE table_states(id TEXT PRIMARY KEY, state TEXT NOT NULL);
CREATE TABLE chat_lines(
    table_id TEXT NOT NULL, netindex TEXT NOT NULL, serial INTEGER NOT NULL, line TEXT NOT NULL,
    PRIMARY KEY(table_id, netindex, serial)) WITHOUT ROWID;
)"};

constexpr int schemaVersion = 1 + std::ssize(migrations);

int openLockFile(const fs::path& folder) {
    prepareDataFolder(folder);
    return open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

SQLite::Database connect(const fs::path& folder) {
    SQLite::Database connection((folder / "server.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                busyMilliseconds);
    connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
    return connection;
}

/// The handlers' connection writes the log and never syncs it at a commit: `LogSync` does, for those who wait, and
/// `Checkpoints` folds it into the file. At `synchronous = NORMAL` it syncs only the log's header when the log begins
/// anew, so that no order in which the disk takes the writes that follow can leave the database damaged.
SQLite::Database connectAlone(const fs::path& folder, const Descriptor& lock, std::uintmax_t logLimit) {
    if (flock(lock.number(), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error("another server is using " + folder.string());
    SQLite::Database connection = connect(folder);
    connection.exec(fmt::format("PRAGMA wal_autocheckpoint = 0; PRAGMA journal_size_limit = {}", logLimit));
    return connection;
}

} // namespace

Database::Database(const fs::path& folder, Limits limits)
    : _limits(limits), _lock(openLockFile(folder), "cannot write to " + folder.string()),
      _connection(connectAlone(folder, _lock, limits.log)), _logSync(folder / "server.db"),
      _checkpoints(folder, limits.log, limits.freeDiskWarning) {
    // After the pragma that would have set a hook of its own.
    sqlite3_wal_hook(_connection.getHandle(), noteCommit, this);
    _pageSize = _connection.execAndGet("PRAGMA page_size").getInt();
    const int version = _connection.execAndGet("PRAGMA user_version").getInt();
    if (version > schemaVersion)
        throw std::runtime_error("the data in " + folder.string() + " belong to a newer server");
    if (version < schemaVersion)
        transaction([&] {
            if (version == 0)
                _connection.exec(schema);
            for (int step = std::max(version, 1); step < schemaVersion; ++step)
                _connection.exec(migrations[step - 1]);
            _connection.exec(fmt::format("PRAGMA user_version = {}", schemaVersion));
        });
}

Database::~Database() = default;

int Database::noteCommit(void* database, sqlite3*, const char*, int frames) {
    auto& self = *static_cast<Database*>(database);
    ++self._changes;
    // From half the limit on, the other connection checkpoints at every eighth more, so that what is left for the
    // handlers' thread to fold is small.
    const int step = static_cast<int>(self._limits.log / 8 / (self._pageSize + 24)) + 1;
    if (frames < self._logFrames || self.logBytes() < self._limits.log / 2)
        self._hurriedAt = 0;
    self._logFrames = frames;
    if (self.logBytes() >= self._limits.log / 2 && frames - self._hurriedAt >= step) {
        self._hurriedAt = frames;
        self._checkpoints.hurry();
    }
    return SQLITE_OK;
}

/// Each frame carries a header of 24 bytes before its page.
std::uintmax_t Database::logBytes() const {
    return std::uintmax_t(_logFrames) * (_pageSize + 24);
}

void Database::foldLongLog() {
    if (logBytes() < _limits.log)
        return;
    int frames = 0;
    int folded = 0;
    // Passive, so that it never waits: while the other connection checkpoints, it tries again after the next requests.
    if (sqlite3_wal_checkpoint_v2(_connection.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &folded) ==
            SQLITE_OK &&
        folded == frames)
        _logFrames = 0;
}

SQLite::Statement& Database::prepared(std::string_view sql) {
    if (const auto kept = _prepared.find(sql); kept != _prepared.end())
        return kept->second;
    std::string text(sql);
    SQLite::Statement statement(_connection, text);
    return _prepared.emplace(std::move(text), std::move(statement)).first->second;
}

void Database::transaction(const std::function<void()>& changes) {
    SQLite::Transaction transaction(_connection, SQLite::TransactionBehavior::IMMEDIATE);
    changes();
    transaction.commit();
}

} // namespace lt::server
