#pragma once

#include "base/files.h"
#include "base/unicode.h"
#include "support/child_process.h"

#include <csignal>

namespace lt {

/// The real server on a free port of loopback. Its clock is the real one while a driven game stands still between
/// two commands, hence the long seat time-out.
struct LocalServer {
    explicit LocalServer(int seatTimeoutSeconds = 600) : seatTimeout(seatTimeoutSeconds) { start("127.0.0.1:0"); }

    /// Ends it at once, as a crash would.
    void stop() {
        process->signal(SIGKILL);
        process->exitCode();
    }
    /// After `stop`: brings it back at the same address, on the data that it left.
    void restart() { start(host.substr(host.find("//") + 2)); }

    const int seatTimeout;
    TempFolder data;
    std::optional<ChildProcess> process;
    std::string host;

private:
    void start(const std::string& address) {
        process.emplace(std::vector<std::string>{programFolder() / "lettertrail-server", "--listen", address, "--data",
                                                 data.path(), "--seat-timeout", std::to_string(seatTimeout)});
        host = split(process->readLine().value(), " ").back();
    }
};

} // namespace lt
