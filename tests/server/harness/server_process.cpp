/*
 * Starts the server program as a child, reads its url from the first line it prints, and ends it
 * with a signal. `_pid` is above 0 while the child still has to be waited for; end() sets it back
 * to 0, so the destructor does nothing after finish().
 */
#include "server/harness/server_process.h"

#include "base/files.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lt::server {
namespace {

std::string readLine(int descriptor) {
    std::string line;
    for (char byte = 0; read(descriptor, &byte, 1) == 1 && byte != '\n';)
        line += byte;
    return line;
}

} // namespace

ServerProcess::ServerProcess(const std::filesystem::path& data, const std::vector<std::string>& arguments,
                             const std::string& listen, const std::filesystem::path& log) {
    std::vector<std::string> words{programFolder() / "lettertrail-server", "--listen", listen, "--data", data};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into `words`, which must not change before execv.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int output[2];
    // Both pipe ends close at execv, while the copy that dup2 puts on stdout stays open.
    if (pipe2(output, O_CLOEXEC) != 0 || (_pid = fork()) < 0)
        throw std::runtime_error("cannot start " + words[0]);
    if (_pid == 0) {
        // Takes the child down if the test dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        if (const int file = log.empty() ? -1 : open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600); file >= 0)
            dup2(file, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While this end is open, readLine would never see the end of the pipe if the child exits
    // without a word.
    close(output[1]);
    constexpr std::string_view announcement = "listening on ";
    if (const std::string line = readLine(output[0]); line.starts_with(announcement))
        _url = line.substr(announcement.size());
    close(output[0]);
}

ServerProcess::~ServerProcess() {
    if (_pid > 0)
        end(SIGKILL);
}

int ServerProcess::port() const {
    return std::stoi(_url.substr(_url.rfind(':') + 1));
}

int ServerProcess::finish(int signal) {
    if (_pid <= 0)
        throw std::logic_error("the server has already ended");
    return end(signal);
}

int ServerProcess::end(int signal) {
    int status = 0;
    kill(_pid, signal);
    waitpid(_pid, &status, 0);
    _pid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace lt::server
