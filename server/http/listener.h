#pragma once

#include "server/core/descriptor.h"

#include <string>

namespace lt::server {

/// A listening TCP socket.
class Listener {
public:
    /// "HOST:PORT" or "[IPv6]:PORT"; port 0 picks a free one. Throws, naming the cause.
    explicit Listener(const std::string& address);

    int socket() const { return _socket.number(); }
    /// "HOST:PORT", with the port that was really taken.
    std::string address() const;

private:
    std::string _host;
    Descriptor _socket;
};

} // namespace lt::server
