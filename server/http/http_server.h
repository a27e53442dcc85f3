#pragma once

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
#include <microhttpd.h>
#include <mutex>

namespace lt::server {

using Handler = std::function<Outcome(const Request&)>;
/// Makes a bare failure into what a browser can show. Gets the request without its form, which may be unread.
using ErrorPage = std::function<Response(const Request&, Response)>;

/// Serves HTTP or HTTPS on a few threads, each of which reads and answers the requests of its own share of the
/// connections. The handlers run on them one at a time, under one lock, and so does everything that they share: the
/// handlers need no locks of their own, as if they all ran on one thread.
class HttpServer {
public:
    /// Listens at once, and answers inside `run`. Throws, naming the cause. Multipart bodies are taken only at the
    /// `uploadPaths`.
    HttpServer(const Options& options, Handler handler, ErrorPage errorPage, std::vector<std::string> uploadPaths);
    ~HttpServer();

    /// "http://HOST:PORT"
    std::string url() const;
    /// Serves until `stop`, calling `everySecond` at least that often, as one of the handlers. Returns when no worker
    /// holds a request.
    void run(const std::function<void()>& everySecond);
    /// Safe on any thread and in a signal handler.
    void stop();

private:
    struct Exchange;
    struct Loop;

    MHD_Daemon* startDaemon(const Options& options, Loop& loop);
    void serve(Loop& loop, const std::function<void()>* everySecond);
    bool waitForEvents(Loop& loop, bool listens);
    void acceptAll();
    void addArrivals(Loop& loop);
    MHD_Result begin(Loop& loop, MHD_Connection* connection, const char* method, const char* path, void** exchange);
    void end(Exchange* exchange);
    MHD_Result receive(Exchange& exchange, std::string_view bytes);
    void collect(Exchange& exchange, std::string_view bytes);
    void settle(Exchange& exchange, const std::function<Outcome()>& step);
    bool handOver(Exchange& exchange, Outcome outcome);
    void resumeFinished(Loop& loop);
    Response completed(const Exchange& exchange, Response response) const;
    bool isCrowded() const;

    const Handler _handler;
    const ErrorPage _errorPage;
    const std::vector<std::string> _uploadPaths;
    const TrustedProxies _proxies;
    const Duration _uploadTime;
    const std::string _certificate;
    const std::string _key;
    const Listener _listener;
    const size_t _mostWaiting;
    const size_t _mostConnections;
    std::atomic<bool> _stopping = false;
    /// Held by every handler, and by whatever touches what they share.
    std::mutex _handlers;
    Visits _visits;
    BodyBudget _bodies;
    BusyLog _busyLog;
    /// The first loop's, which accepts the connections and hands them to the loops in turn.
    size_t _nextLoop = 0;
    std::chrono::steady_clock::time_point _acceptAgain;
    std::vector<std::unique_ptr<Loop>> _loops;
};

} // namespace lt::server
