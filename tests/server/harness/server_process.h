#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace lt::server {

/// The built `lettertrail-server` as a child process, killed at the end if it still runs.
class ServerProcess {
public:
    /// Returns once the server listens, or has given up. Its log goes to `log` when one is named.
    explicit ServerProcess(const std::filesystem::path& data, const std::vector<std::string>& arguments = {},
                           const std::string& listen = "127.0.0.1:0", const std::filesystem::path& log = {});
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    /// Empty when the server did not start.
    const std::string& url() const { return _url; }
    int port() const;
    pid_t pid() const { return _pid; }
    /// Sends the signal (0 for none), waits, and returns the exit code; -1 when a signal ended it.
    int finish(int signal);

private:
    int end(int signal);

    pid_t _pid = 0;
    std::string _url;
};

} // namespace lt::server
