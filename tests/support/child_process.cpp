/*
 * Runs a program with one Unix socket as both its standard input and output, and with its standard
 * error in a file of a temporary folder. The constructor forks and executes, writeLine and
 * readLine talk over the parent's end, and exitCode drains what is left before it reaps the child.
 * Until _exitCode is set the child has not been waited for, and signal and the destructor rely on
 * that.
 */
#include "support/child_process.h"

#include "base/files.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lt {
namespace {

constexpr int patienceInMilliseconds = 120'000;

// The pointers lead into the strings of `texts`, which must outlive them unchanged. The null at
// the end is how exec finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    for (const std::string& change : changes) {
        // For "A=1" the start is "A=", which spares a variable "AB". A bare "A" also gives "A=",
        // which it does not itself start with, so the variable is only removed.
        const std::string start = change.substr(0, change.find('=')) + "=";
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(start); });
        if (change.starts_with(start))
            variables.push_back(change);
    }
    return variables;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> environment) {
    environment = environmentWith(environment);
    const std::vector<char*> arguments = pointersTo(command);
    const std::vector<char*> variables = pointersTo(environment);
    const std::string errorFile = _folder.path() / "errors";
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (_id = fork()) < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::signal(SIGINT, SIG_DFL); // a shell starts its background jobs with this one ignored
        // Both ends close on exec, but the copies made by dup2 do not inherit that flag and stay
        // open in the new program.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(open(errorFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDERR_FILENO);
        execvpe(arguments[0], arguments.data(), variables.data());
        // Reached only if exec fails. A plain exit would run the handlers and flush the buffers
        // copied from the parent.
        _exit(127);
    }
    // While the parent held this end too, reading would never meet the end of the stream.
    close(ends[1]);
    _socket = ends[0];
}

ChildProcess::~ChildProcess() {
    if (!_exitCode) {
        signal(SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    close(_socket);
}

void ChildProcess::writeLine(const std::string& line) {
    // Without the flag, writing to a child that has ended would raise SIGPIPE and end the tests.
    send(_socket, (line + "\n").data(), line.size() + 1, MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::readLine() {
    while (_unread.find('\n') == std::string::npos) {
        // The limit is for one wait, so each arrival of bytes starts it anew.
        if (pollfd wanted{_socket, POLLIN}; poll(&wanted, 1, patienceInMilliseconds) == 0)
            throw std::runtime_error("a child process hangs; it wrote:\n" + errors());
        char bytes[4096];
        const ssize_t count = read(_socket, bytes, sizeof bytes);
        if (count <= 0)
            return std::nullopt;
        _unread.append(bytes, count);
    }
    std::string line = _unread.substr(0, _unread.find('\n'));
    _unread.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::errors() const {
    return readFile(_folder.path() / "errors").value_or("");
}

void ChildProcess::signal(int number) {
    if (!_exitCode)
        kill(_id, number);
}

int ChildProcess::exitCode() {
    if (!_exitCode) {
        // A child blocked on a full socket could never end, so its output is read and dropped
        // first. This is also where a hang throws, since waitpid has no limit.
        while (readLine()) {
        }
        int status = 0;
        waitpid(_id, &status, 0);
        // A child ended by SIGKILL, which is 9, gives 137.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *_exitCode;
}

} // namespace lt
