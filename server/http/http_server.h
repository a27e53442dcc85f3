#pragma once

#include "server/core/journal.h"
#include "server/core/options.h"
#include "server/http/body_budget.h"
#include "server/http/busy_log.h"
#include "server/http/listener.h"
#include "server/http/origin.h"
#include "server/http/request.h"
#include "server/http/response.h"
#include "server/http/visits.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <microhttpd.h>
#include <mutex>

namespace lt::server {

using Handler = std::function<Outcome(const Request&)>;
/// Makes a bare failure into what a browser can show. Gets the request without its form, which may be unread.
using ErrorPage = std::function<Response(const Request&, Response)>;

/// Serves HTTP or HTTPS. A few threads each read the requests of their own share of the connections and send the
/// answers, while every handler runs on the thread that calls `run`, one request after another, so that what the
/// handlers share needs no locks. What a handler has changed in the `journal` reaches the disk before its answer, or
/// the slow work that it hands on, leaves the server.
class HttpServer {
public:
    /// Listens at once, and answers inside `run`. Throws, naming the cause. Multipart bodies are taken only at the
    /// `uploadPaths`.
    HttpServer(const Options& options, Handler handler, ErrorPage errorPage, std::vector<std::string> uploadPaths,
               Journal* journal = nullptr);
    ~HttpServer();

    /// "http://HOST:PORT"
    std::string url() const;
    /// Serves until `stop`, calling `everySecond` at least that often. Returns when every request that has come is
    /// answered.
    void run(const std::function<void()>& everySecond);
    /// Safe on any thread and in a signal handler.
    void stop();
    /// The requests that have been read whole and wait for the handlers' thread. Safe on any thread.
    size_t queued() const;

private:
    struct Exchange;
    struct Loop;

    MHD_Daemon* startDaemon(const Options& options, Loop& loop);
    void serve(Loop& loop, bool isFirst);
    bool waitForEvents(Loop& loop, bool listens);
    void acceptAll();
    void addArrivals(Loop& loop);
    void resumeAnswered(Loop& loop);
    MHD_Result begin(Loop& loop, MHD_Connection* connection, const char* method, const char* path, void** exchange);
    void end(Exchange* exchange);
    MHD_Result receive(Exchange& exchange, std::string_view bytes);
    void collect(Exchange& exchange, std::string_view bytes);
    void queue(const std::vector<Exchange*>& exchanges);
    std::vector<Exchange*> nextBatch();
    void handleQueued(const std::function<void()>& everySecond);
    bool mustWaitForDisk(const Exchange& exchange, std::uint64_t changesBefore) const;
    bool carryOn(Exchange& exchange);
    void release(const std::vector<Exchange*>& held, bool synced);
    bool handOver(Exchange& exchange, Outcome outcome);
    void answer(const std::vector<Exchange*>& exchanges);
    Response completed(const Exchange& exchange, Response response) const;

    const Handler _handler;
    const ErrorPage _errorPage;
    Journal* const _journal;
    const std::vector<std::string> _uploadPaths;
    const TrustedProxies _proxies;
    const Duration _uploadTime;
    const std::string _certificate;
    const std::string _key;
    const Listener _listener;
    const size_t _mostWaiting;
    const size_t _mostWaitingPerAddress;
    const size_t _mostConnections;
    std::atomic<bool> _stopping = false;
    Visits _visits;
    BodyBudget _bodies;
    BusyLog _busyLog;
    /// The requests that wait for the handlers' thread, and those that workers have finished with.
    mutable std::mutex _queueMutex;
    std::condition_variable _queueReady;
    std::vector<Exchange*> _queue;
    /// The loops that have not yet stopped.
    int _serving = 0;
    /// The handlers' thread's: the requests that its last batch had, which all waited at its start, each address's
    /// counted up to its share.
    size_t _lastBatch = 0;
    /// The first loop's, which accepts the connections and hands them to the loops in turn.
    size_t _nextLoop = 0;
    std::chrono::steady_clock::time_point _acceptAgain;
    std::vector<std::unique_ptr<Loop>> _loops;
};

} // namespace lt::server
