#include "server/http/http_server.h"

#include "base/files.h"
#include "base/log.h"
#include "server/core/workers.h"
#include "server/http/connection.h"

#include <algorithm>
#include <cerrno>
#include <fmt/core.h>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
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
/// A loop hands the requests that it has read to the handlers' thread, and that thread the answers to the loops, in
/// groups of at most so many, so that each wakes the other seldom and yet none waits long for the rest of a pass.
constexpr size_t requestsAtOnce = 32;
constexpr size_t answersAtOnce = 32;
/// How long the listener rests when the system has no room for another connection.
constexpr auto acceptPause = std::chrono::milliseconds(100);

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

/// A connection accepted, on its way to the loop that is to serve it.
struct Arrival {
    int socket = -1;
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    Visits::Visit* visit = nullptr;
};

} // namespace

/// One thread's share of the connections, with the library's daemon that serves them.
struct HttpServer::Loop {
    explicit Loop(HttpServer& server) : server(server) {}
    Loop(const Loop&) = delete;
    ~Loop() {
        for (const Arrival& arrival : arrivals)
            close(arrival.socket);
    }

    HttpServer& server;
    const Descriptor wakeUp{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "cannot create an event"};
    /// Only its own thread touches these.
    int outstanding = 0;              ///< requests whose connections wait for their answers
    Visits::Visit* joining = nullptr; ///< of the connection that is being handed to the daemon
    /// The requests that this pass has read whole, which go to the handlers together.
    std::vector<Exchange*> read;
    std::mutex mutex; ///< of the arrivals and the answered
    std::vector<Arrival> arrivals;
    std::vector<Exchange*> answered;
    std::unique_ptr<MHD_Daemon, decltype(&MHD_stop_daemon)> daemon{nullptr, MHD_stop_daemon};
};

/// One request, from its headers to its response. While a worker has it, its connection is suspended.
struct HttpServer::Exchange {
    HttpServer::Loop* loop = nullptr;
    MHD_Connection* connection = nullptr;
    Visits::Visit* visit = nullptr;
    Request head;
    bool isUpload = false;
    std::string body;
    std::function<Outcome()> then;
    /// What the handler gave back, until it is carried on.
    Outcome outcome;
    std::optional<Response> response;
};

HttpServer::HttpServer(const Options& options, Handler handler, ErrorPage errorPage,
                       std::vector<std::string> uploadPaths, Journal* journal)
    : _handler(std::move(handler)), _errorPage(std::move(errorPage)), _journal(journal),
      _uploadPaths(std::move(uploadPaths)), _proxies(options.trustedProxies), _uploadTime(options.uploadTime),
      _certificate(readPem(options.tlsCertificate)), _key(readPem(options.tlsKey)), _listener(options.listen),
      _mostWaiting(options.mostWaiting), _mostWaitingPerAddress(options.mostWaitingPerAddress),
      _mostConnections(std::min(raiseDescriptorLimit() - spareDescriptors, maxConnections)),
      _visits(_proxies, options.connectionsPerAddress, options.requestTime),
      _bodies(options.bodiesBudget, options.bodiesPerAddress) {
    for (int made = 0; made < std::max(options.threads, 1); ++made) {
        auto& loop = *_loops.emplace_back(std::make_unique<Loop>(*this));
        loop.daemon.reset(startDaemon(options, loop));
        if (!loop.daemon)
            throw std::runtime_error(_key.empty() ? "cannot start serving" : "cannot use the TLS certificate and key");
    }
}

HttpServer::~HttpServer() = default;

MHD_Daemon* HttpServer::startDaemon(const Options& chosen, Loop& loop) {
    // The loop has the connection's visit ready while it hands the connection over, and the library tells of the
    // start at once.
    const MHD_NotifyConnectionCallback onConnection = [](void* served, MHD_Connection*, void** visit,
                                                         MHD_ConnectionNotificationCode change) {
        auto& loop = *static_cast<Loop*>(served);
        if (change == MHD_CONNECTION_NOTIFY_STARTED) {
            *visit = std::exchange(loop.joining, nullptr);
        } else if (*visit) {
            loop.server._visits.close(*static_cast<Visits::Visit*>(std::exchange(*visit, nullptr)));
        }
    };
    const MHD_AccessHandlerCallback onRequest = [](void* served, MHD_Connection* connection, const char* path,
                                                   const char* method, const char*, const char* bytes, size_t* size,
                                                   void** exchange) {
        auto& loop = *static_cast<Loop*>(served);
        if (!*exchange)
            return loop.server.begin(loop, connection, method, path, exchange);
        return loop.server.receive(*static_cast<Exchange*>(*exchange), {bytes, std::exchange(*size, 0)});
    };
    const MHD_RequestCompletedCallback onEnd = [](void* served, MHD_Connection*, void** ended,
                                                  MHD_RequestTerminationCode) {
        auto& loop = *static_cast<Loop*>(served);
        loop.server.end(static_cast<Exchange*>(std::exchange(*ended, nullptr)));
    };

    const auto seconds = static_cast<unsigned>(std::chrono::ceil<std::chrono::seconds>(chosen.requestTime).count());
    std::vector<MHD_OptionItem> options{{MHD_OPTION_CONNECTION_LIMIT, static_cast<intptr_t>(_mostConnections)},
                                        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, bytesPerConnection},
                                        {MHD_OPTION_CONNECTION_TIMEOUT, seconds},
                                        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(onConnection), &loop},
                                        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(onEnd), &loop}};
    unsigned flags = MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_NO_LISTEN_SOCKET;
    if (!_key.empty()) {
        flags |= MHD_USE_TLS;
        options.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char*>(_certificate.c_str())});
        options.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char*>(_key.c_str())});
    }
    options.push_back({MHD_OPTION_END});
    return MHD_start_daemon(flags, 0, nullptr, nullptr, onRequest, &loop, MHD_OPTION_ARRAY, options.data(),
                            MHD_OPTION_END);
}

/// The headers have come.
MHD_Result HttpServer::begin(Loop& loop, MHD_Connection* connection, const char* method, const char* path,
                             void** exchange) {
    auto* visit = static_cast<Visits::Visit*>(
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
    auto* started =
        new Exchange{&loop, connection, visit, readHead(connection, method, path, _proxies), isUpload(connection)};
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
    _serving = static_cast<int>(_loops.size());
    std::vector<std::jthread> loops;
    for (size_t index = 0; index < _loops.size(); ++index)
        loops.emplace_back([this, index] { serve(*_loops[index], index == 0); });
    handleQueued(everySecond);
}

void HttpServer::stop() {
    _stopping = true;
    for (const auto& loop : _loops)
        eventfd_write(loop->wakeUp.number(), 1);
}

/// Reads requests and sends answers until the server stops and every request of the loop has been answered. The
/// first loop also accepts the connections and cuts the late ones.
void HttpServer::serve(Loop& loop, bool isFirst) {
    while (!_stopping || loop.outstanding > 0) {
        const bool arriving = waitForEvents(loop, isFirst);
        if (arriving)
            acceptAll();
        addArrivals(loop);
        resumeAnswered(loop);
        MHD_run(loop.daemon.get());
        queue(std::exchange(loop.read, {}));
        if (isFirst)
            _visits.cutLate();
    }
    const std::scoped_lock lock(_queueMutex);
    --_serving;
    _queueReady.notify_one();
}

/// Whether connections are waiting at the listener, when it `listens`.
bool HttpServer::waitForEvents(Loop& loop, bool listens) {
    MHD_UNSIGNED_LONG_LONG milliseconds = 1000;
    MHD_get_timeout(loop.daemon.get(), &milliseconds);
    const bool resting = listens && std::chrono::steady_clock::now() < _acceptAgain;
    if (resting)
        milliseconds = std::min<MHD_UNSIGNED_LONG_LONG>(milliseconds, acceptPause.count());
    pollfd watched[] = {{loop.wakeUp.number(), POLLIN},
                        {MHD_get_daemon_info(loop.daemon.get(), MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd, POLLIN},
                        {listens && !resting ? _listener.socket() : -1, POLLIN}};
    poll(watched, std::size(watched), static_cast<int>(std::min(milliseconds, 1000ULL)));
    if (eventfd_t count = 0; watched[0].revents)
        eventfd_read(loop.wakeUp.number(), &count);
    return watched[2].revents != 0;
}

/// Takes every waiting connection that the visits admit, and hands each to the next loop.
void HttpServer::acceptAll() {
    for (;;) {
        Arrival arrival;
        arrival.socket = accept4(_listener.socket(), reinterpret_cast<sockaddr*>(&arrival.peer), &arrival.size,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (arrival.socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                _acceptAgain = std::chrono::steady_clock::now() + acceptPause;
            return;
        }
        arrival.visit =
            _visits.open(*reinterpret_cast<const sockaddr*>(&arrival.peer), arrival.socket, _mostConnections);
        if (!arrival.visit) {
            close(arrival.socket);
            continue;
        }
        Loop& loop = *_loops[_nextLoop++ % _loops.size()];
        {
            const std::scoped_lock lock(loop.mutex);
            loop.arrivals.push_back(arrival);
        }
        eventfd_write(loop.wakeUp.number(), 1);
    }
}

/// Hands the connections that have come for this loop to its daemon, on its own thread, as the library needs.
void HttpServer::addArrivals(Loop& loop) {
    std::vector<Arrival> arrivals;
    {
        const std::scoped_lock lock(loop.mutex);
        arrivals.swap(loop.arrivals);
    }
    for (Arrival& arrival : arrivals) {
        loop.joining = arrival.visit;
        // The library closes the socket when it cannot take it.
        MHD_add_connection(loop.daemon.get(), arrival.socket, reinterpret_cast<const sockaddr*>(&arrival.peer),
                           arrival.size);
        if (Visits::Visit* unstarted = std::exchange(loop.joining, nullptr))
            _visits.close(*unstarted);
    }
}

/// Called with each piece of the body, then with none when it is complete, and again after the handlers' answer.
MHD_Result HttpServer::receive(Exchange& exchange, std::string_view bytes) {
    if (!bytes.empty()) {
        collect(exchange, bytes);
        return MHD_YES;
    }
    _visits.received(*exchange.visit);
    if (!exchange.response) {
        try {
            exchange.head.form = readForm(exchange.connection, exchange.body);
        } catch (const BadRequest& error) {
            exchange.response = failure(400, error.what());
        }
    }
    if (exchange.response)
        return sendResponse(exchange.connection, completed(exchange, std::move(*exchange.response)));
    exchange.then = [this, &exchange] { return _handler(exchange.head); };
    MHD_suspend_connection(exchange.connection);
    ++exchange.loop->outstanding;
    exchange.loop->read.push_back(&exchange);
    if (exchange.loop->read.size() == requestsAtOnce)
        queue(std::exchange(exchange.loop->read, {}));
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

/// Hands the exchanges to the handlers' thread, anew or back from a worker.
void HttpServer::queue(const std::vector<Exchange*>& exchanges) {
    if (exchanges.empty())
        return;
    const std::scoped_lock lock(_queueMutex);
    const bool wasEmpty = _queue.empty();
    _queue.insert(_queue.end(), exchanges.begin(), exchanges.end());
    if (wasEmpty)
        _queueReady.notify_one();
}

size_t HttpServer::queued() const {
    const std::scoped_lock lock(_queueMutex);
    return _queue.size();
}

namespace {

/// Who waits in one batch of the handlers' thread. Each address counts towards the queue's length only up to its share,
/// so that a flood from one address turns its own newcomers away first and leaves the others' room.
class BatchCount {
public:
    BatchCount(size_t mostWaiting, size_t share) : _mostWaiting(mostWaiting), _share(share) {}

    /// Counts the next request of the batch. Gives the cause for which it finds the queue crowded, if any, when
    /// `waitedBefore` requests had waited at the batch's start.
    std::optional<BusyLog::Cause> add(const std::string& origin, size_t waitedBefore) {
        const size_t own = ++_byOrigin[origin];
        if (own > _share)
            return BusyLog::addressQueue;
        ++_fair;
        if (std::max(waitedBefore, _fair) > _mostWaiting)
            return BusyLog::queue;
        return std::nullopt;
    }
    /// The length of the batch as each address's share counts it.
    size_t fair() const { return _fair; }

private:
    const size_t _mostWaiting;
    const size_t _share;
    std::unordered_map<std::string, size_t> _byOrigin;
    size_t _fair = 0;
};

} // namespace

/// What has come since the last batch. A thread that waits for work has nobody waiting for it.
std::vector<HttpServer::Exchange*> HttpServer::nextBatch() {
    std::unique_lock lock(_queueMutex);
    if (_queue.empty()) {
        _lastBatch = 0;
        _queueReady.wait_for(lock, std::chrono::milliseconds(250), [this] { return !_queue.empty() || _serving == 0; });
    }
    return std::exchange(_queue, {});
}

/// The handlers' thread: runs each request's handler, or the rest of it once its worker is done, until the loops
/// have stopped. Those that changed what the disk is to hold wait for one sync together, while the others go on.
void HttpServer::handleQueued(const std::function<void()>& everySecond) {
    for (;;) {
        const std::vector<Exchange*> batch = nextBatch();
        if (batch.empty() && _stopping && _serving == 0)
            return;
        BatchCount waiting(_mostWaiting, _mostWaitingPerAddress);
        std::vector<Exchange*> answered;
        std::vector<Exchange*> held;
        for (Exchange* exchange : batch) {
            // As many as its batch has waited at its start, or as were before it in this one.
            const auto crowding = waiting.add(exchange->head.origin, _lastBatch);
            exchange->head.crowded = crowding.has_value();
            const std::uint64_t changes = _journal ? _journal->changes() : 0;
            exchange->outcome = guarded(std::exchange(exchange->then, nullptr));
            if (crowding && exchange->outcome.response.status == 503 && !exchange->outcome.workers)
                _busyLog.note(*crowding);
            if (mustWaitForDisk(*exchange, changes))
                held.push_back(exchange);
            else if (carryOn(*exchange))
                answered.push_back(exchange);
            if (answered.size() == answersAtOnce)
                answer(std::exchange(answered, {}));
        }
        answer(answered);
        if (!held.empty())
            _journal->afterSync([this, held = std::move(held)](bool synced) { release(held, synced); });
        _lastBatch = waiting.fair();
        everySecond();
    }
}

/// When its handler changed something, or repeats the answer to a change that may not be on the disk yet.
bool HttpServer::mustWaitForDisk(const Exchange& exchange, std::uint64_t changesBefore) const {
    return _journal && (_journal->changes() != changesBefore || exchange.outcome.response.afterSync);
}

/// Leaves the exchange with a response, and then returns true, or with a worker.
bool HttpServer::carryOn(Exchange& exchange) {
    Outcome outcome = std::exchange(exchange.outcome, {});
    if (!outcome.workers) {
        exchange.response = std::move(outcome.response);
    } else if (_stopping || !handOver(exchange, std::move(outcome))) {
        _busyLog.note(_stopping ? BusyLog::stopping : BusyLog::workers);
        exchange.response = busy();
    }
    return exchange.response.has_value();
}

/// On the syncing thread. What could not be synced is answered as a busy server, which the game tries again; the
/// change, which may yet reach the disk, then meets its own retry.
void HttpServer::release(const std::vector<Exchange*>& held, bool synced) {
    std::vector<Exchange*> answered;
    for (Exchange* exchange : held) {
        if (!synced)
            exchange->outcome = busy();
        if (carryOn(*exchange))
            answered.push_back(exchange);
    }
    answer(answered);
}

/// Gives the answered exchanges back to their loops, which send the answers, waking each loop once. They are sorted
/// out first, since an exchange may be answered and gone as soon as its loop has it.
void HttpServer::answer(const std::vector<Exchange*>& exchanges) {
    std::vector<std::vector<Exchange*>> byLoop(_loops.size());
    for (Exchange* exchange : exchanges) {
        const auto loop = std::ranges::find(_loops, exchange->loop, &std::unique_ptr<Loop>::get);
        byLoop[loop - _loops.begin()].push_back(exchange);
    }
    for (size_t index = 0; index < _loops.size(); ++index) {
        if (byLoop[index].empty())
            continue;
        Loop& loop = *_loops[index];
        bool wasIdle = false;
        {
            const std::scoped_lock lock(loop.mutex);
            wasIdle = loop.answered.empty();
            loop.answered.insert(loop.answered.end(), byLoop[index].begin(), byLoop[index].end());
        }
        if (wasIdle)
            eventfd_write(loop.wakeUp.number(), 1);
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
    const auto work = [this, &exchange, work = std::move(outcome.work)] {
        try {
            if (_stopping)
                exchange.then = busy;
            else
                work();
        } catch (...) {
            exchange.then = [error = std::current_exception()]() -> Outcome { std::rethrow_exception(error); };
        }
        queue({&exchange});
    };
    // Another share with fewer jobs waiting has taken this one's place.
    const auto dropped = [this, &exchange] {
        _busyLog.note(BusyLog::workers);
        exchange.then = busy;
        queue({&exchange});
    };
    return outcome.workers->submit(work, outcome.share, dropped);
}

void HttpServer::resumeAnswered(Loop& loop) {
    std::vector<Exchange*> answered;
    {
        const std::scoped_lock lock(loop.mutex);
        answered.swap(loop.answered);
    }
    for (Exchange* exchange : answered) {
        --loop.outstanding;
        MHD_resume_connection(exchange->connection);
    }
}

} // namespace lt::server
