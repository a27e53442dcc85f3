#pragma once

#include "server/core/options.h"

#include <memory>

namespace lt::server {

/// The whole game server.
class Server {
public:
    /// Opens the data folder and listens. Throws, naming the cause.
    explicit Server(Options options, Clock now = steadyWallClock());
    ~Server();

    /// "http://HOST:PORT", as listened on.
    std::string url() const;
    /// Serves on the calling thread until `stop`.
    void run();
    /// Safe on any thread and in a signal handler.
    void stop();

private:
    class Assembly;

    std::unique_ptr<Assembly> _assembly;
};

} // namespace lt::server
