#pragma once

#include "server/core/journal.h"

#include <SQLiteCpp/Database.h>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

struct sqlite3_file;

namespace lt::server {

/// Syncs a database's write-ahead log, on a thread and a connection of its own, for whoever waits for that. One sync
/// serves all who asked before it began, so that the syncs stay few however many wait.
class LogSync {
public:
    /// The database must be in write-ahead mode.
    explicit LogSync(const std::filesystem::path& database);
    LogSync(const LogSync&) = delete;
    /// Serves those who still wait, then ends the thread.
    ~LogSync();

    /// Safe on any thread.
    void afterSync(Journal::Then then);

private:
    void serve(std::stop_token stop);
    void serveWaiting();

    SQLite::Database _connection;
    /// The connection's handle of the log. Any handle's sync takes every write of the file to the disk.
    sqlite3_file* _log = nullptr;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::vector<Journal::Then> _waiting;
    std::jthread _thread;
};

} // namespace lt::server
