/*
 * Callers on any thread leave their callbacks in one list under the mutex. The thread takes the
 * whole list, syncs the log once and runs them all with the result, failed or not.
 */
#include "server/core/log_sync.h"

#include "base/log.h"

#include <sqlite3.h>
#include <stdexcept>

namespace lt::server {

LogSync::LogSync(const std::filesystem::path& database) : _connection(database.string(), SQLite::OPEN_READWRITE) {
    // A read opens the log, which the connection then keeps until it closes.
    _connection.execAndGet("SELECT count(*) FROM sqlite_schema");
    sqlite3_file_control(_connection.getHandle(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &_log);
    if (!_log || !_log->pMethods)
        throw std::runtime_error("the database " + database.string() + " has no log to sync");
    // Started last, since the thread uses `_log`.
    _thread = std::jthread([this](std::stop_token stop) { serve(std::move(stop)); });
}

LogSync::~LogSync() {
    _thread.request_stop();
    _thread.join();
    // Catches callbacks added after the thread's last look at the list; they run on the destroying
    // thread.
    serveWaiting();
}

void LogSync::afterSync(Journal::Then then) {
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(then));
    }
    _wake.notify_one();
}

void LogSync::serve(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return !_waiting.empty(); })) {
        lock.unlock();
        serveWaiting();
        lock.lock();
    }
}

void LogSync::serveWaiting() {
    std::vector<Journal::Then> waiting;
    {
        // The list is taken before the sync begins: a callback added later may stand for a change
        // that this sync misses, so it waits for the next.
        const std::scoped_lock lock(_mutex);
        waiting.swap(_waiting);
    }
    if (waiting.empty())
        return;
    const int result = _log->pMethods->xSync(_log, SQLITE_SYNC_NORMAL);
    if (result != SQLITE_OK)
        logLine(std::string("cannot sync the database: ") + sqlite3_errstr(result));
    for (const Journal::Then& then : waiting)
        then(result == SQLITE_OK);
}

} // namespace lt::server
