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

    Crowd(int port, int connections);

    /// A connection's requests go out one after another.
    void ask(int index, std::string request, Answer answer);
    /// Hands out the responses that arrive within a millisecond. Throws when the server hangs up.
    void pump();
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
