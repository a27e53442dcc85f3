#pragma once

#include "base/files.h"
#include "base/unicode.h"
#include "support/child_process.h"

namespace lt {

/// The real server on a free port of loopback. Its clock is the real one while a driven game stands still between
/// two commands, hence the long seat time-out.
struct LocalServer {
    explicit LocalServer(int seatTimeoutSeconds = 600)
        : process({programFolder() / "lettertrail-server", "--listen", "127.0.0.1:0", "--data", data.path(),
                   "--seat-timeout", std::to_string(seatTimeoutSeconds)}),
          host(split(process.readLine().value(), " ").back()) {}

    TempFolder data;
    ChildProcess process;
    std::string host;
};

} // namespace lt
