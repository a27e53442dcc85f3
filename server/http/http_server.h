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
#include <microhttpd.h>
#include <mutex>

namespace lt::server {

using Handler = std::function<Outcome(const Request&)>;
/// Makes a bare failure into what a browser can show. Gets the request without its form, which may be unread.
using ErrorPage = std::function<Response(const Request&, Response)>;

/// Serves HTTP or HTTPS. Every handler runs on the thread that calls `run`, so what they share needs no locks.
class HttpServer {
public:
    /// Listens at once, and answers inside `run`. Throws, naming the cause. Multipart bodies are taken only at the
    /// `uploadPaths`.
    HttpServer(const Options& options, Handler handler, ErrorPage errorPage, std::vector<std::string> uploadPaths);

    /// "http://HOST:PORT"
    std::string url() const;
    /// Serves until `stop`, calling `everySecond` at least that often. Returns when no worker holds a request.
    void run(const std::function<void()>& everySecond);
    /// Safe on any thread and in a signal handler.
    void stop();

private:
    struct Exchange;

    MHD_Daemon* startDaemon(const Options& options);
    MHD_Result begin(MHD_Connection* connection, const char* method, const char* path, void** exchange);
    void end(Exchange* exchange);
    MHD_Result receive(Exchange& exchange, std::string_view bytes);
    void collect(Exchange& exchange, std::string_view bytes);
    void settle(Exchange& exchange, const std::function<Outcome()>& step);
    bool handOver(Exchange& exchange, Outcome outcome);
    void resumeFinished();
    Response completed(const Exchange& exchange, Response response) const;
    void waitForEvents();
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
    const Descriptor _wakeUp;
    std::atomic<bool> _stopping = false;
    Visits _visits;
    BodyBudget _bodies;
    BusyLog _busyLog;
    int _withWorkers = 0;
    /// The requests that the last pass of the loop answered, which all waited at its start, and those of this pass.
    /// Together they measure the queue in front of the server's thread.
    size_t _lastPass = 0;
    size_t _thisPass = 0;
    std::mutex _finishedMutex;
    std::vector<Exchange*> _finished;
    std::unique_ptr<MHD_Daemon, decltype(&MHD_stop_daemon)> _daemon;
};

} // namespace lt::server
