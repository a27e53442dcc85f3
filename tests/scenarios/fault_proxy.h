#pragma once

#include "scenarios/loopback_server.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace lt {

/// What a broken network does to a request between a game and its server.
enum class Fault {
    none,
    late,       ///< the server's reply comes `lateBy` seconds late
    trickle,    ///< the reply comes in small pieces over `trickleSeconds`
    silence,    ///< nothing gets through and nothing answers; a connection opened meanwhile stays dead
    refused,    ///< the connection is closed at once
    lostReply,  ///< the server acts, and its reply never comes: the connection stays dead
    resetReply, ///< the server acts, and the connection is closed in place of its reply
    signInPage, ///< a network's own page answers in the server's place
    flapping,   ///< as `silence` for `flapSeconds`, then up for as long, and so on, counted from when it was set
};

/// Stands on loopback between a game and the game server, and does to each request what the fault of the moment says.
class FaultProxy {
public:
    static constexpr double lateBy = 2;
    static constexpr double trickleSeconds = 1.5;
    static constexpr double flapSeconds = 4;

    explicit FaultProxy(std::string server);
    ~FaultProxy();

    /// From now on, for the requests whose path contains `path`, every request when it is empty.
    void set(Fault fault, std::string path = "");
    /// Besides what is set, and before it, for the requests whose path contains `path`.
    void also(Fault fault, std::string path);
    std::string host() const { return _loopback->host(); }
    /// Requests that reached the server through the proxy, by the part of their path given.
    int forwarded(const std::string& path) const;

private:
    struct Rule {
        Fault fault;
        std::string path;
    };

    std::optional<LoopbackServer::Reply> answer(const LoopbackServer::Request& request);
    Fault faultFor(const std::string& path) const;
    std::optional<LoopbackServer::Reply> forward(const LoopbackServer::Request& request);
    /// As a connection whose packets are lost: until the proxy ends, long after the game has given up on it.
    void holdUntilTheEnd() const;

    const std::string _server;
    mutable std::mutex _mutex;
    std::vector<Rule> _rules; ///< the first that fits the path holds
    std::chrono::steady_clock::time_point _since;
    std::vector<std::string> _forwarded;
    std::atomic<bool> _ending = false;
    /// Last, so that it ends first, while the rest still serves its threads.
    std::optional<LoopbackServer> _loopback;
};

} // namespace lt
