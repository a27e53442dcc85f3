#pragma once

#include "engine/devices/http.h"

#include <functional>
#include <stop_token>

namespace lt {

/// HTTP and HTTPS through libcurl, on a thread that starts with the first request.
class CurlHttp final : public Http {
public:
    /// Waits for what the requests need, and returns soon once its token asks it to stop.
    using BeforeFirst = std::function<void(const std::stop_token&)>;

    /// `waker` is called on that thread whenever a request has finished. `beforeFirst` is called there before the
    /// first request goes out; the end of this object asks it to stop.
    explicit CurlHttp(std::function<void()> waker = {}, BeforeFirst beforeFirst = {});
    /// Gives the requests without an owner up to a second. No transfer may outlive this.
    ~CurlHttp() override;

    std::unique_ptr<HttpTransfer> send(const HttpRequest& request) override;
    void sendAndForget(const HttpRequest& request) override;

    /// Blocks until no request is in flight.
    void finishRequests();

private:
    class Worker;
    class Transfer;

    Worker& worker();

    std::function<void()> _waker;
    BeforeFirst _beforeFirst;
    std::unique_ptr<Worker> _worker;
};

} // namespace lt
