#pragma once

#include "engine/devices/http.h"

#include <functional>

namespace lt {

/// HTTP and HTTPS through libcurl, on a thread that starts with the first request.
class CurlHttp final : public Http {
public:
    /// `waker` is called on that thread whenever a request has finished. `beforeFirst` is called there before the
    /// first request goes out, and may wait for what the requests need.
    explicit CurlHttp(std::function<void()> waker = {}, std::function<void()> beforeFirst = {});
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
    std::function<void()> _beforeFirst;
    std::unique_ptr<Worker> _worker;
};

} // namespace lt
