#pragma once

#include "server/core/checkpoints.h"
#include "server/core/descriptor.h"
#include "server/core/journal.h"
#include "server/core/log_sync.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <filesystem>
#include <functional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace lt::server {

struct DatabaseLimits {
    /// The write-ahead log's size past which the handlers' thread folds it into the file.
    std::uintmax_t log = 16 << 20;
    /// The free space on the disk below which the operator is told.
    std::uintmax_t freeDiskWarning = std::uintmax_t(1) << 30;
};

/// "server.db" in the data folder. A change survives the death of the process once its call has returned, and a
/// power cut once `afterSync` says so. Failures throw.
class Database : public Journal {
public:
    using Limits = DatabaseLimits;

    /// Creates the folder and the schema, and refuses a folder that another server is using.
    explicit Database(const std::filesystem::path& folder, Limits limits = {});
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// A statement with `values` bound to its parameters in order.
    SQLite::Statement query(const char* sql, const auto&... values) {
        SQLite::Statement statement(_connection, sql);
        [[maybe_unused]] int position = 0;
        (statement.bind(++position, values), ...);
        return statement;
    }
    /// Returns the number of rows changed. The statement is prepared at its first run and kept.
    int run(const char* sql, const auto&... values) {
        SQLite::Statement& statement = prepared(sql);
        const Rewind rewind{statement};
        [[maybe_unused]] int position = 0;
        (statement.bind(++position, values), ...);
        return statement.exec();
    }
    /// The first column of every row.
    std::vector<std::string> texts(const char* sql, const auto&... values) {
        std::vector<std::string> result;
        for (auto rows = query(sql, values...); rows.executeStep();)
            result.push_back(rows.getColumn(0).getString());
        return result;
    }
    /// Runs `changes` wholly or not at all.
    void transaction(const std::function<void()>& changes);

    std::uint64_t changes() const override { return _changes; }
    void afterSync(Then then) override { _logSync.afterSync(std::move(then)); }
    /// The handlers' thread, between its requests: once the log has passed its limit, folds it into the file, so that
    /// the next change begins it anew. Only this connection can, since it alone writes: a checkpoint elsewhere never
    /// catches up with a steady stream of changes.
    void foldLongLog();

private:
    /// Leaves a kept statement ready for its next run, whether or not this one succeeded.
    struct Rewind {
        SQLite::Statement& statement;
        ~Rewind() { statement.tryReset(); }
    };
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    SQLite::Statement& prepared(std::string_view sql);
    static int noteCommit(void* database, sqlite3* connection, const char* name, int frames);
    std::uintmax_t logBytes() const;

    const Limits _limits;
    Descriptor _lock;
    SQLite::Database _connection;
    /// Destroyed before the connection, which cannot close while they stand.
    std::unordered_map<std::string, SQLite::Statement, TextHash, std::equal_to<>> _prepared;
    std::uint64_t _changes = 0;
    /// Of the log, as the last commit left it.
    int _logFrames = 0;
    int _hurriedAt = 0;
    int _pageSize = 4096;
    LogSync _logSync;
    Checkpoints _checkpoints;
};

} // namespace lt::server
