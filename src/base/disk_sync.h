#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace SQLite {
class Database;
}

namespace lt {

/// Takes what has been written to an SQLite database in write-ahead mode through to the disk, on a thread of its own,
/// so that the writer never waits for the disk. The writes themselves survive the end of the process at once; a power
/// cut may take those of the last moments.
class DiskSync {
public:
    explicit DiskSync(const std::filesystem::path& file);
    /// Syncs what a request still waits for, then ends the thread.
    ~DiskSync();

    /// Asks for all that is written so far to reach the disk. Returns at once; requests that come while one sync runs
    /// are served together by the next, so that syncs follow the writes in order.
    void request();

private:
    void serve(std::stop_token stop);
    void sync();

    // The thread alone uses the connection; the mutex guards `_due`.
    std::unique_ptr<SQLite::Database> _connection;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    bool _due = false;
    std::jthread _thread;
};

} // namespace lt
