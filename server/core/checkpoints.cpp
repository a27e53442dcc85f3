/*
 * Runs a thread that wakes each second, or early through `hurry`, to checkpoint the database and
 * then check the sizes of its log and its disk. `_mutex` guards only `_hurried`; the connection
 * and the two warning flags belong to the thread once it has started.
 */
#include "server/core/checkpoints.h"

#include "base/log.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace lt::server {
namespace {

namespace fs = std::filesystem;

constexpr int busyMilliseconds = 2000;

std::uintmax_t megabytes(std::uintmax_t bytes) {
    return bytes >> 20;
}

} // namespace

Checkpoints::Checkpoints(const fs::path& folder, std::uintmax_t logLimit, std::uintmax_t freeDiskWarning)
    : _folder(folder), _logLimit(logLimit), _freeDiskWarning(freeDiskWarning),
      _connection((folder / "server.db").string(), SQLite::OPEN_READWRITE, busyMilliseconds) {
    // Opened without the create flag, so "server.db" must exist by now. The setting holds for this
    // connection only.
    _connection.exec("PRAGMA synchronous = NORMAL");
    // Started last, when all that `serve` uses is ready.
    _thread = std::jthread([this](std::stop_token stop) { serve(std::move(stop)); });
}

Checkpoints::~Checkpoints() {
    // The stop request also wakes the thread from its wait; `join` then lets a running checkpoint
    // finish before the members go.
    _thread.request_stop();
    _thread.join();
}

void Checkpoints::hurry() {
    {
        const std::scoped_lock lock(_mutex);
        // Calls made before the thread wakes merge into one pass.
        _hurried = true;
    }
    _wake.notify_one();
}

void Checkpoints::serve(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        // A request made during the last pass has left the flag set, so this returns at once.
        // After a stop during the wait, one more pass follows before the loop ends.
        _wake.wait_for(lock, stop, std::chrono::seconds(1), [this] { return _hurried; });
        _hurried = false;
        // Otherwise `hurry` would block its caller while the disk works.
        lock.unlock();
        checkpoint();
        watchSizes();
        lock.lock();
    }
}

/// Takes what it can without waiting for the handlers' writes: it syncs the log before it copies it into the file,
/// and the file after.
void Checkpoints::checkpoint() {
    const int result =
        sqlite3_wal_checkpoint_v2(_connection.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy is no failure: the next pass tries again.
    if (result != SQLITE_OK && result != SQLITE_BUSY)
        logLine(fmt::format("cannot flush the database: {}", _connection.getErrorMsg()));
}

void Checkpoints::watchSizes() {
    std::error_code failed;
    const std::uintmax_t log = fs::file_size(_folder / "server.db-wal", failed);
    if (!failed && !_logTooLong && log > 2 * _logLimit)
        logLine(fmt::format("the database's log has grown to {} MB, past twice its limit of {} MB", megabytes(log),
                            megabytes(_logLimit)));
    // Two thresholds keep a log that hovers near one from warning repeatedly. With a limit of 64
    // MB the warning comes above 128 MB, and another can follow only after the log was seen at 64
    // MB or less.
    if (!failed)
        _logTooLong = log > (_logTooLong ? _logLimit : 2 * _logLimit);

    const fs::space_info space = fs::space(_folder, failed);
    // With the free space unknown, the flag keeps its last state.
    if (failed)
        return;
    if (!_diskTooFull && space.available < _freeDiskWarning)
        logLine(fmt::format("only {} MB are left free on the disk of the database", megabytes(space.available)));
    if (_diskTooFull && space.available >= _freeDiskWarning)
        logLine(fmt::format("{} MB are free again on the disk of the database", megabytes(space.available)));
    _diskTooFull = space.available < _freeDiskWarning;
}

} // namespace lt::server
