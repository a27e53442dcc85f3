#pragma once

#include "server/harness/wire.h"

#include <chrono>
#include <deque>
#include <functional>

namespace lt::server {

using Moment = std::chrono::steady_clock::time_point;

/// Many keep-alive connections to one server, driven by one thread that spends little on each request.
class Crowd {
public:
    /// Gets the whole response, headers included.
    using Answer = std::function<void(std::string_view)>;

    /// Connections from `first` on are counted among all the crowds of one server, so that each comes from the address
    /// that its number gives.
    Crowd(int port, int connections, int first = 0);

    /// A connection's requests go out one after another.
    void ask(int index, std::string request, Answer answer);
    /// Hands out the responses that have come, waiting for some until `until` at the latest. Throws when the server
    /// hangs up.
    void pump(Moment until);
    /// Pumps until every request is answered. Throws when that takes minutes.
    void drain();

private:
    struct Connection {
        Socket socket;
        std::deque<std::pair<std::string, Answer>> queue;
        std::string received;
    };

    void read(Connection& connection);

    Descriptor _epoll;
    std::vector<Connection> _connections;
    int _unanswered = 0;
};

} // namespace lt::server
