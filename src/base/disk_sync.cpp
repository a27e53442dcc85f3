#include "base/disk_sync.h"

#include "base/log.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace lt {

DiskSync::DiskSync(const std::filesystem::path& file)
    : _connection(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE)) {
    _connection->exec("PRAGMA synchronous = NORMAL");
    _thread = std::jthread([this](std::stop_token stop) { serve(std::move(stop)); });
}

DiskSync::~DiskSync() {
    _thread.request_stop();
    _thread.join();
    if (_due)
        sync();
}

void DiskSync::request() {
    {
        const std::scoped_lock lock(_mutex);
        _due = true;
    }
    _wake.notify_one();
}

void DiskSync::serve(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return _due; })) {
        _due = false;
        lock.unlock();
        sync();
        lock.lock();
    }
}

/// A checkpoint syncs the log before it copies the log into the database, and the database after.
void DiskSync::sync() {
    const int result = _connection->tryExec("PRAGMA wal_checkpoint(PASSIVE)");
    // A busy database is synced by the next request.
    if (result != SQLITE_OK && result != SQLITE_BUSY && result != SQLITE_LOCKED)
        logWarning(std::string("cannot sync the preferences: ") + _connection->getErrorMsg());
}

} // namespace lt
