#pragma once

#include "support/temp_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace lt {

/// Another program, talked to line by line. It is killed at the end if it still runs, and with this process.
/// Waiting for it throws after two minutes, so that a hang fails a test instead of blocking the others.
class ChildProcess {
public:
    /// Each of `environment` is "NAME=VALUE", or "NAME" to remove that variable.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    int id() const { return _id; }
    void writeLine(const std::string& line);
    /// Of its standard output; nothing at the end of that.
    std::optional<std::string> readLine();
    /// All that it has written to standard error.
    std::string errors() const;
    void signal(int number);
    /// Waits for its end. The exit code, or 128 plus the number of the signal that ended it.
    int exitCode();

private:
    TempFolder _folder;
    int _id = 0;
    int _socket = -1;
    std::string _unread;
    std::optional<int> _exitCode;
};

} // namespace lt
