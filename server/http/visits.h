#pragma once

#include "server/http/origin.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <unordered_map>

struct sockaddr;

namespace lt::server {

/// The open connections, counted by network address, with the time by which each must have sent its request whole.
/// A request that trickles in is cut off at its deadline, however busy it keeps its connection. Safe on any thread.
class Visits {
public:
    using Clock = std::chrono::steady_clock;

    struct Visit {
        std::string origin;
        int socket = -1;
        Clock::time_point deadline;
        /// Between the end of one answer and the last byte of the next request.
        bool isAwaited = true;
    };

    Visits(const TrustedProxies& proxies, int perAddress, Clock::duration requestTime);

    Clock::duration requestTime() const { return _requestTime; }
    /// A new connection's visit, unless its address has its share of them, or `most` are open. Trusted proxies
    /// carry many clients, and may open any number.
    Visit* open(const sockaddr& peer, int socket, size_t most);
    void close(Visit& visit);

    /// The request's headers have come; its body has `time`.
    void expectBody(Visit& visit, Clock::duration time);
    /// The request is whole, and its answer is the server's business.
    void received(Visit& visit);
    /// The answer has gone; the next request has the request time from now.
    void answered(Visit& visit);
    /// Shuts down the connections whose requests are late. Their ends reach `close` as any other.
    void cutLate();

private:
    /// Gives the visit's share of its address back, once.
    void release(Visit& visit);

    mutable std::mutex _mutex;
    const TrustedProxies& _proxies;
    const int _perAddress;
    const Clock::duration _requestTime;
    std::unordered_map<const Visit*, std::unique_ptr<Visit>> _visits;
    std::unordered_map<std::string, int> _byOrigin;
    Clock::time_point _nextCut;
};

} // namespace lt::server
