#pragma once

#include "server/core/descriptor.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <filesystem>
#include <functional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace lt::server {

/// "server.db" in the data folder. A change survives the death of the process once its call has returned, and a
/// power cut about a second later. Failures throw.
class Database {
public:
    /// Creates the folder and the schema, and refuses a folder that another server is using.
    explicit Database(const std::filesystem::path& folder);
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

    Descriptor _lock;
    SQLite::Database _connection;
    /// Destroyed before the connection, which cannot close while they stand.
    std::unordered_map<std::string, SQLite::Statement, TextHash, std::equal_to<>> _prepared;
    std::jthread _flusher;
};

} // namespace lt::server
