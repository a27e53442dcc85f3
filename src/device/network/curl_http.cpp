/*
 * Runs HTTP requests on one worker thread around a curl multi handle. A caller queues an Exchange
 * under the mutex and wakes the worker, which turns it into a CurlRequest, drives it, writes the
 * reply and marks it finished; the caller's Transfer polls that mark. Dropping a Transfer sets the
 * other mark, aborted, and the worker then lets the request go. The count of requests in flight,
 * under the same mutex, lets the destructor and finishRequests wait.
 */
#include "device/network/curl_http.h"

#include "device/network/curl_request.h"

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <list>
#include <mutex>
#include <thread>

namespace lt {
namespace {

constexpr std::chrono::seconds graceAtExit{1};

/// What a transfer and the worker share. The worker writes `reply` before it sets `finished`.
struct Exchange {
    explicit Exchange(HttpRequest request) : request(std::move(request)) {}

    HttpRequest request;
    HttpReply reply;
    std::atomic<bool> finished = false;
    std::atomic<bool> aborted = false;
};

struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    CurlLibrary(const CurlLibrary&) = delete;
    ~CurlLibrary() { curl_global_cleanup(); }
};

/// Writing to a TLS connection that the server has closed would otherwise end the process.
void blockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

class CurlHttp::Worker {
public:
    Worker(std::function<void()> waker, BeforeFirst beforeFirst)
        : _waker(std::move(waker)), _beforeFirst(std::move(beforeFirst)) {
        // The share gets no lock functions, which is enough only while the worker's thread alone
        // runs requests with it.
        curl_share_setopt(_cookies.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        _thread = std::jthread([this](std::stop_token stop) { run(stop); });
    }

    ~Worker() {
        // Waits for the last requests. After this body the members go in reverse order, so _thread
        // is first: it asks the loop to stop and joins, while all that the loop uses still exists.
        std::unique_lock lock(_mutex);
        _landed.wait_for(lock, graceAtExit, [this] { return _inFlight == 0; });
    }

    std::shared_ptr<Exchange> start(const HttpRequest& request) {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::make_shared<Exchange>(request));
        ++_inFlight;
        // A wakeup sent while the worker is not polling is kept and ends its next poll at once, so
        // the request is not overlooked.
        wake();
        return _waiting.back();
    }

    void wake() const { curl_multi_wakeup(_multi.get()); }

    void waitUntilIdle() {
        std::unique_lock lock(_mutex);
        _landed.wait(lock, [this] { return _inFlight == 0; });
    }

private:
    struct Running {
        std::shared_ptr<Exchange> exchange;
        std::unique_ptr<CurlRequest> request;
    };

    void run(std::stop_token stop) {
        // The mask belongs to the thread, so it must be set here and before any connection.
        blockBrokenPipeSignal();
        // Requests sent meanwhile collect in _waiting.
        if (_beforeFirst)
            _beforeFirst(stop);
        // Ends a poll that would otherwise delay the join for up to an hour. If the stop has
        // already been requested, the callback runs at once and the loop is skipped.
        const std::stop_callback onStop(stop, [this] { wake(); });
        while (!stop.stop_requested()) {
            admitWaiting();
            int unfinished = 0;
            curl_multi_perform(_multi.get(), &unfinished);
            deliverReplies();
            dropEnded();
            constexpr int hourInMilliseconds = 3'600'000;
            // Returns earlier for socket activity, for curl's own timers and for wake(), so the
            // hour is no delay to a request.
            curl_multi_poll(_multi.get(), nullptr, 0, hourInMilliseconds, nullptr);
        }
        // Takes what still runs off the multi handle, on the thread that used it.
        _running.clear();
    }

    void admitWaiting() {
        const std::scoped_lock lock(_mutex);
        // A request aborted while it waited is admitted too; dropEnded then removes and counts it
        // like the others.
        for (const auto& exchange : _waiting)
            _running.push_back(
                {exchange, std::make_unique<CurlRequest>(exchange->request, _multi.get(), _cookies.get())});
        _waiting.clear();
    }

    void deliverReplies() {
        int left = 0;
        // A message is valid only while its handle stays on the multi handle, so nothing is
        // removed in this loop.
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left))
            for (const auto& [exchange, request] : _running)
                if (message->msg == CURLMSG_DONE && request->handle() == message->easy_handle) {
                    exchange->reply = request->takeReply(message->data.result);
                    // After the reply, which this makes visible to other threads, and before the
                    // waker, so that whoever it wakes finds the reply.
                    exchange->finished = true;
                    if (_waker)
                        _waker();
                }
    }

    void dropEnded() {
        // Erasing an entry destroys its CurlRequest, which cuts off a transfer that still runs. No
        // lock is needed, as only this thread touches _running.
        const size_t ended =
            _running.remove_if([](const Running& one) { return one.exchange->finished || one.exchange->aborted; });
        const std::scoped_lock lock(_mutex);
        _inFlight -= ended;
        _landed.notify_all();
    }

    const std::function<void()> _waker;
    const BeforeFirst _beforeFirst;
    // Declared before the handles, so that curl is set up before them and cleaned up after them.
    const CurlLibrary _library;
    const Handle<CURLSH, curl_share_cleanup> _cookies{curl_share_init()};
    const Handle<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    std::list<Running> _running; ///< the thread's own

    std::mutex _mutex;
    std::condition_variable _landed;
    std::vector<std::shared_ptr<Exchange>> _waiting;
    size_t _inFlight = 0;

    // Last, so that the thread is joined before any other member goes.
    std::jthread _thread;
};

class CurlHttp::Transfer final : public HttpTransfer {
public:
    Transfer(Worker& worker, const HttpRequest& request) : _worker(worker), _exchange(worker.start(request)) {}
    ~Transfer() override {
        // Before the wakeup, so that the loop it starts sees the mark.
        _exchange->aborted = true;
        _worker.wake();
    }

    // The pointer stays good as long as this transfer, which shares the exchange with the worker.
    const HttpReply* reply() const override { return _exchange->finished ? &_exchange->reply : nullptr; }

private:
    Worker& _worker;
    std::shared_ptr<Exchange> _exchange;
};

CurlHttp::CurlHttp(std::function<void()> waker, BeforeFirst beforeFirst)
    : _waker(std::move(waker)), _beforeFirst(std::move(beforeFirst)) {}

CurlHttp::~CurlHttp() = default;

CurlHttp::Worker& CurlHttp::worker() {
    // Takes no lock, so requests must not be sent from several threads at once.
    if (!_worker)
        _worker = std::make_unique<Worker>(_waker, _beforeFirst);
    return *_worker;
}

std::unique_ptr<HttpTransfer> CurlHttp::send(const HttpRequest& request) {
    return std::make_unique<Transfer>(worker(), request);
}

void CurlHttp::sendAndForget(const HttpRequest& request) {
    // The worker's share keeps the exchange alive, and with no Transfer nothing aborts it.
    worker().start(request);
}

void CurlHttp::finishRequests() {
    if (_worker)
        _worker->waitUntilIdle();
}

} // namespace lt
