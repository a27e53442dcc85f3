#include "server/http/http_server.h"

#include "base/files.h"
#include "base/log.h"
#include "server/core/workers.h"
#include "server/http/connection.h"

#include <algorithm>
#include <fmt/core.h>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <utility>

namespace lt::server {
namespace {

/// Holds a request's headers. Every player keeps a connection, so this decides most of the server's memory.
constexpr size_t bytesPerConnection = 12 << 10;
/// A browser takes an answer that comes while it is still sending for a broken connection, so a body too large but
/// of a size that a browser might send is read to its end and dropped before the answer. An upload where one is
/// taken, a photo of any size, is read so within the time that an upload has.
constexpr uint64_t drainLimit = 64 << 20;
constexpr int maxConnections = 50'000;
constexpr int spareDescriptors = 64;

std::string readPem(const std::filesystem::path& file) {
    if (file.empty())
        return {};
    const auto content = readFile(file);
    if (!content || content->empty())
        throw std::runtime_error("cannot read " + file.string());
    return *content;
}

Response tooLarge() {
    return failure(413, "the request is too large");
}

Response notHere() {
    return failure(415, "only an upload sends a multipart form");
}

BusyLog::Cause causeOf(BodyBudget::Refusal refusal) {
    return refusal == BodyBudget::Refusal::addressFull ? BusyLog::addressBodies : BusyLog::bodies;
}

Outcome guarded(const std::function<Outcome()>& step) {
    try {
        return step();
    } catch (const BadRequest& error) {
        return failure(400, error.what());
    } catch (const std::exception& error) {
        logLine(fmt::format("a request failed: {}", error.what()));
        return failure(500, "the server failed");
    }
}

} // namespace

/// One request, from its headers to its response. While a worker has it, its connection is suspended.
struct HttpServer::Exchange {
    MHD_Connection* connection = nullptr;
    Visits::Visit* visit = nullptr;
    Request head;
    bool isUpload = false;
    std::string body;
    std::function<Outcome()> then;
    std::optional<Response> response;
};

HttpServer::HttpServer(const Options& options, Handler handler, ErrorPage errorPage,
                       std::vector<std::string> uploadPaths)
    : _handler(std::move(handler)), _errorPage(std::move(errorPage)), _uploadPaths(std::move(uploadPaths)),
      _proxies(options.trustedProxies), _uploadTime(options.uploadTime), _certificate(readPem(options.tlsCertificate)),
      _key(readPem(options.tlsKey)), _listener(options.listen), _mostWaiting(options.mostWaiting),
      _wakeUp(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "cannot create an event"),
      _visits(_proxies, options.connectionsPerAddress, options.requestTime),
      _bodies(options.bodiesBudget, options.bodiesPerAddress), _daemon(startDaemon(options), MHD_stop_daemon) {
    if (!_daemon)
        throw std::runtime_error(_key.empty() ? "cannot start serving" : "cannot use the TLS certificate and key");
}

MHD_Daemon* HttpServer::startDaemon(const Options& chosen) {
    const MHD_AcceptPolicyCallback onConnect = [](void* server, const sockaddr* peer, socklen_t) {
        return static_cast<HttpServer*>(server)->_visits.admits(*peer) ? MHD_YES : MHD_NO;
    };
    const MHD_NotifyConnectionCallback onConnection = [](void* server, MHD_Connection* connection, void** visit,
                                                         MHD_ConnectionNotificationCode change) {
        Visits& visits = static_cast<HttpServer*>(server)->_visits;
        if (change == MHD_CONNECTION_NOTIFY_STARTED) {
            *visit = &visits.open(*MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr,
                                  MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
        } else if (*visit) {
            visits.close(*static_cast<Visits::Visit*>(std::exchange(*visit, nullptr)));
        }
    };
    const MHD_AccessHandlerCallback onRequest = [](void* server, MHD_Connection* connection, const char* path,
                                                   const char* method, const char*, const char* bytes, size_t* size,
                                                   void** exchange) {
        auto* self = static_cast<HttpServer*>(server);
        if (!*exchange)
            return self->begin(connection, method, path, exchange);
        return self->receive(*static_cast<Exchange*>(*exchange), {bytes, std::exchange(*size, 0)});
    };
    const MHD_RequestCompletedCallback onEnd = [](void* server, MHD_Connection*, void** ended,
                                                  MHD_RequestTerminationCode) {
        static_cast<HttpServer*>(server)->end(static_cast<Exchange*>(std::exchange(*ended, nullptr)));
    };

    const auto seconds = static_cast<unsigned>(std::chrono::ceil<std::chrono::seconds>(chosen.requestTime).count());
    std::vector<MHD_OptionItem> options{
        {MHD_OPTION_LISTEN_SOCKET, dup(_listener.socket())},
        {MHD_OPTION_CONNECTION_LIMIT, std::min(raiseDescriptorLimit() - spareDescriptors, maxConnections)},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, bytesPerConnection},
        {MHD_OPTION_CONNECTION_TIMEOUT, seconds},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(onConnection), this},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(onEnd), this}};
    unsigned flags = MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
    if (!_key.empty()) {
        flags |= MHD_USE_TLS;
        options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char*>(_certificate.c_str())});
        options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char*>(_key.c_str())});
    }
    options.push_back({MHD_OPTION_END});
    return MHD_start_daemon(flags, 0, onConnect, this, onRequest, this, MHD_OPTION_ARRAY, options.data(),
                            MHD_OPTION_END);
}

/// The headers have come.
MHD_Result HttpServer::begin(MHD_Connection* connection, const char* method, const char* path, void** exchange) {
    auto* visit = static_cast<Visits::Visit*>(
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
    auto* started = new Exchange{connection, visit, readHead(connection, method, path, _proxies), isUpload(connection)};
    *exchange = started;
    _visits.expectBody(*visit, started->isUpload ? _uploadTime : _visits.requestTime());
    const uint64_t length = announcedLength(connection);
    const bool takenHere = std::ranges::count(_uploadPaths, started->head.path) > 0;
    if (started->isUpload && !takenHere)
        return sendResponse(connection, completed(*started, notHere()));
    if (length > drainLimit && !(started->isUpload && takenHere))
        return sendResponse(connection, completed(*started, tooLarge()));
    if (length > bodyLimit(connection))
        started->response = tooLarge();
    return MHD_YES;
}

void HttpServer::end(Exchange* ended) {
    const std::unique_ptr<Exchange> exchange(ended);
    if (!exchange)
        return;
    _bodies.giveBack(exchange->head.origin, exchange->body.size(), exchange->isUpload);
    _visits.answered(*exchange->visit);
}

std::string HttpServer::url() const {
    return fmt::format("{}://{}", _key.empty() ? "http" : "https", _listener.address());
}

void HttpServer::run(const std::function<void()>& everySecond) {
    while (!_stopping || _withWorkers > 0) {
        waitForEvents();
        _lastPass = std::exchange(_thisPass, 0);
        resumeFinished();
        MHD_run(_daemon.get());
        _visits.cutLate();
        everySecond();
    }
}

void HttpServer::stop() {
    _stopping = true;
    eventfd_write(_wakeUp.number(), 1);
}

void HttpServer::waitForEvents() {
    MHD_UNSIGNED_LONG_LONG milliseconds = 1000;
    MHD_get_timeout(_daemon.get(), &milliseconds);
    pollfd watched[] = {{_wakeUp.number(), POLLIN},
                        {MHD_get_daemon_info(_daemon.get(), MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd, POLLIN}};
    poll(watched, std::size(watched), static_cast<int>(std::min(milliseconds, 1000ULL)));
    if (eventfd_t count = 0; watched[0].revents)
        eventfd_read(_wakeUp.number(), &count);
}

bool HttpServer::isCrowded() const {
    return std::max(_lastPass, _thisPass) > _mostWaiting;
}

/// Called with each piece of the body, then with none when it is complete, and again after each resumption.
MHD_Result HttpServer::receive(Exchange& exchange, std::string_view bytes) {
    if (!bytes.empty()) {
        collect(exchange, bytes);
        return MHD_YES;
    }
    _visits.received(*exchange.visit);
    if (!exchange.response) {
        ++_thisPass;
        settle(exchange, [&] {
            Request request = exchange.head;
            request.form = readForm(exchange.connection, exchange.body);
            request.crowded = isCrowded();
            return _handler(request);
        });
    }
    if (exchange.response)
        return sendResponse(exchange.connection, completed(exchange, std::move(*exchange.response)));
    MHD_suspend_connection(exchange.connection);
    return MHD_YES;
}

void HttpServer::collect(Exchange& exchange, std::string_view bytes) {
    if (exchange.response)
        return;
    if (exchange.body.size() + bytes.size() > bodyLimit(exchange.connection)) {
        exchange.response = tooLarge();
    } else if (const auto refusal = _bodies.take(exchange.head.origin, bytes.size(), exchange.isUpload);
               refusal != BodyBudget::Refusal::none) {
        _busyLog.note(causeOf(refusal));
        exchange.response = busy();
    } else {
        exchange.body += bytes;
    }
}

/// Leaves the exchange with a response, or with a worker.
void HttpServer::settle(Exchange& exchange, const std::function<Outcome()>& step) {
    Outcome outcome = guarded(step);
    if (!outcome.workers) {
        exchange.response = std::move(outcome.response);
    } else if (_stopping || !handOver(exchange, std::move(outcome))) {
        _busyLog.note(_stopping ? BusyLog::stopping : BusyLog::workers);
        exchange.response = busy();
    }
}

Response HttpServer::completed(const Exchange& exchange, Response response) const {
    if (response.status >= 400 && std::string_view(response.type).starts_with("text/plain"))
        response = _errorPage(exchange.head, std::move(response));
    // Browsers that once came over TLS never again try without it.
    if (!_key.empty())
        response.headers.emplace_back("Strict-Transport-Security", "max-age=31536000");
    return response;
}

bool HttpServer::handOver(Exchange& exchange, Outcome outcome) {
    exchange.then = std::move(outcome.then);
    const auto finish = [this, &exchange] {
        const std::scoped_lock lock(_finishedMutex);
        _finished.push_back(&exchange);
        eventfd_write(_wakeUp.number(), 1);
    };
    const auto work = [this, &exchange, finish, work = std::move(outcome.work)] {
        try {
            if (_stopping)
                exchange.then = busy;
            else
                work();
        } catch (...) {
            exchange.then = [error = std::current_exception()]() -> Outcome { std::rethrow_exception(error); };
        }
        finish();
    };
    // Another share with fewer jobs waiting has taken this one's place.
    const auto dropped = [this, &exchange, finish] {
        _busyLog.note(BusyLog::workers);
        exchange.then = busy;
        finish();
    };
    const bool accepted = outcome.workers->submit(work, outcome.share, dropped);
    _withWorkers += accepted;
    return accepted;
}

void HttpServer::resumeFinished() {
    std::vector<Exchange*> finished;
    {
        const std::scoped_lock lock(_finishedMutex);
        finished.swap(_finished);
    }
    for (Exchange* exchange : finished) {
        --_withWorkers;
        settle(*exchange, std::exchange(exchange->then, nullptr));
        if (exchange->response)
            MHD_resume_connection(exchange->connection);
    }
}

} // namespace lt::server
