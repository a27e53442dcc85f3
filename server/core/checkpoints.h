#pragma once

#include <SQLiteCpp/Database.h>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace lt::server {

/// Folds the write-ahead log of "server.db" into the file, once a second and whenever it is asked to, on a thread and
/// a connection of its own, so that the handlers never wait for the disk. Tells the operator when the log grows past
/// twice `logLimit`, and when less than `freeDiskWarning` bytes are left on the disk, once each time.
class Checkpoints {
public:
    Checkpoints(const std::filesystem::path& folder, std::uintmax_t logLimit, std::uintmax_t freeDiskWarning);
    Checkpoints(const Checkpoints&) = delete;
    ~Checkpoints();

    /// Safe on any thread.
    void hurry();

private:
    void serve(std::stop_token stop);
    void checkpoint();
    void watchSizes();

    const std::filesystem::path _folder;
    const std::uintmax_t _logLimit;
    const std::uintmax_t _freeDiskWarning;
    SQLite::Database _connection;
    bool _logTooLong = false;
    bool _diskTooFull = false;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    bool _hurried = false;
    std::jthread _thread;
};

} // namespace lt::server
