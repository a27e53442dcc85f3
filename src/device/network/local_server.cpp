/*
 * Lets any number of games on this machine share one local game server, which starts with the
 * first and stops after the last. Each LocalServerUse holds a shared lock on one file for as long
 * as it lives; a second lock file lets one game at a time check for the server and start it. The
 * server is a child of a small detached watcher process, which stops it as soon as it can lock the
 * first file exclusively. A thread waits for the new server to answer and reports the outcome, and
 * awaitStart waits for that thread.
 */
#include "device/network/local_server.h"

#include "base/files.h"
#include "base/local_server_trouble.h"
#include "base/log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long awaitServer gives a new server to answer.
constexpr auto startTime = 10s;
constexpr int defaultPort = 8471;
constexpr const char* defaultHost = "http://127.0.0.1:8471";

} // namespace

bool answersOnLoopback(int port) {
    // A connection is the whole test: nothing is sent, so any program that listens on the port
    // counts as the server.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool connected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return connected;
}

namespace {

void lock(int file, int operation) {
    // A signal can interrupt the wait for a lock held elsewhere; the caller relies on having it
    // afterwards.
    while (flock(file, operation) != 0 && errno == EINTR) {
    }
}

int openLockFile(const fs::path& file) {
    // The lock belongs to this open file, so a started program must not inherit it: close-on-exec
    // drops it there.
    return open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

void sleepFor(std::chrono::milliseconds time) {
    // Good only for times under a second, since nanoseconds must stay below 1,000,000,000; 250 ms
    // gives 250,000,000.
    const timespec span{.tv_sec = 0, .tv_nsec = std::chrono::nanoseconds(time).count()};
    nanosleep(&span, nullptr);
}

// What runs between fork and exec may only make system calls: the game may have other threads by then.

void closeAllBut(int kept) {
    // Leaves the three standard streams. With 7 kept, this closes 3 to 6 and the next call 8 and
    // up; with 3 kept, there is nothing below to close.
    if (kept > 3)
        close_range(3, kept - 1, 0);
    close_range(kept + 1, ~0U, 0);
}

void stop(pid_t server) {
    kill(server, SIGTERM);
    // 200 rounds of 50 ms give the server about ten seconds to end by itself before it is killed.
    for (int waited = 0; waited < 200; ++waited) {
        if (waitpid(server, nullptr, WNOHANG) == server)
            return;
        sleepFor(50ms);
    }
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
}

/// The watcher's life: starts the server, and stops it once no game holds the shared lock. Its end closes `ended`.
[[noreturn]] void watch(int ended, const char* lockFile, char* const* arguments) {
    // Among these is the copy of the game's shared lock. A forked copy holds the same lock, so if
    // it stayed open the watcher would keep its own server in use for ever.
    closeAllBut(ended);
    // A blocked or ignored signal stays so across fork and exec. Without this the server might not
    // react to the SIGTERM that is to stop it.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGCHLD})
        std::signal(signal, SIG_DFL);
    // Opened anew, because only a separate open file has a lock that competes with those of the
    // games.
    const int users = open(lockFile, O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (users < 0)
        _exit(EXIT_FAILURE);
    // Taken before the fork, so that the child can tell whether its parent is still the watcher.
    const pid_t watcher = getpid();
    const pid_t server = fork();
    if (server == 0) {
        // Were the watcher killed, nothing would stop the server.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The watcher may have ended before prctl took effect; the child then has another parent
        // already and would never get the signal.
        if (getppid() != watcher)
            _exit(EXIT_FAILURE);
        close(ended);
        execv(arguments[0], arguments);
        _exit(127);
    }
    // Zero means that the server still runs. The loop ends by itself when the server has exited,
    // and does not begin when the fork failed.
    while (server > 0 && waitpid(server, nullptr, WNOHANG) == 0) {
        // Succeeds only when no game holds its shared lock. It is kept while the server stops, so
        // a game that comes now waits in its constructor and then finds the port free to start
        // anew.
        if (flock(users, LOCK_EX | LOCK_NB) == 0) {
            stop(server);
            break;
        }
        sleepFor(250ms);
    }
    // Skips the exit handlers that this process has copied from the game.
    _exit(EXIT_SUCCESS);
}

/// Starts the watcher, detached from this game's session, and gives a pipe end that reads the end of file once the
/// watcher has ended, or -1.
int startWatchedServer(const LocalServerPlace& place, const fs::path& lockFile) {
    // All strings are built before the fork, since building them afterwards could need memory
    // whose lock another thread held.
    std::string program = place.program.string(), listen = fmt::format("127.0.0.1:{}", place.port),
                data = place.data.string(), listenOption = "--listen", dataOption = "--data";
    char* const arguments[]{program.data(),    listenOption.data(), listen.data(),
                            dataOption.data(), data.data(),         nullptr};
    const int quiet = open("/dev/null", O_RDWR | O_CLOEXEC);
    int ends[2];
    if (quiet < 0 || pipe2(ends, O_CLOEXEC) != 0) {
        close(quiet);
        return -1;
    }
    // Two forks: the one in the middle ends at once, so the watcher is adopted by another process
    // and the game has only the short-lived one to reap.
    const pid_t middle = fork();
    if (middle == 0) {
        // In a session of its own, the watcher does not get the signals of the game's terminal,
        // such as that of Ctrl+C.
        setsid();
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        if (fork() == 0)
            watch(ends[1], lockFile.c_str(), arguments);
        _exit(EXIT_SUCCESS);
    }
    close(quiet);
    // The end of file comes only when every copy of the writing end is closed, this one included.
    close(ends[1]);
    while (middle > 0 && waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (middle < 0) {
        close(ends[0]);
        return -1;
    }
    return ends[0];
}

/// Until the server answers, or its watcher ends, or the time is up, or the wait is stopped.
bool awaitServer(int port, int watcher, const std::stop_token& stop) {
    // Nothing is ever written to the pipe, so an event on it means that the watcher has ended.
    pollfd watching{.fd = watcher, .events = POLLIN};
    for (const auto deadline = Clock::now() + startTime; Clock::now() < deadline && !stop.stop_requested();) {
        if (answersOnLoopback(port))
            return true;
        // Also serves as the pause of 50 ms between two attempts. When the watcher has ended, one
        // last attempt decides, as another server may have the port.
        if (poll(&watching, 1, 50) > 0)
            return answersOnLoopback(port);
    }
    return false;
}

/// Whether a server that runs holds the lock of that data folder, as every server holds its own.
bool heldByAnotherServer(const fs::path& data) {
    // Without O_CREAT: where there is no lock file, no server holds it.
    const int file = open((data / "lock").c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0)
        return false;
    // EWOULDBLOCK alone means that another holds the lock. If it was free, this has taken it for a
    // moment and close gives it back.
    const bool held = flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(file);
    return held;
}

fs::path lockFolder() {
    // Games that are to share a server must arrive at the same folder. A value that is not an
    // absolute path is passed over.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        return fs::path(runtime) / "lettertrail";
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return fs::path(cache) / "lettertrail";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".cache" / "lettertrail";
}

std::optional<fs::path> serverProgram() {
    // Looks beside the game first, then in the "bin" folder next to the game's own.
    for (const fs::path& folder : {programFolder(), programFolder().parent_path() / "bin"})
        if (access((folder / "lettertrail-server").c_str(), X_OK) == 0)
            return folder / "lettertrail-server";
    return std::nullopt;
}

} // namespace

LocalServerUse::LocalServerUse(const LocalServerPlace& place) {
    setLocalServerTrouble(LocalServerTrouble::none);
    std::error_code error;
    // True only if the folder was made just now, so the permissions of an existing one are left
    // alone.
    if (fs::create_directories(place.locks, error))
        fs::permissions(place.locks, fs::perms::owner_all, error);
    const fs::path lockFile = place.locks / fmt::format("local-server-{}.lock", place.port);
    _lock = openLockFile(lockFile);
    const int starting = openLockFile(place.locks / fmt::format("local-server-{}.start", place.port));
    if (_lock < 0 || starting < 0) {
        // Read before close, which may change errno.
        const std::string cause = strerror(errno);
        close(starting);
        logLine(fmt::format("cannot lock {}, so no local game server runs: {}", lockFile.string(), cause));
        setLocalServerTrouble(LocalServerTrouble::notStarted);
        return;
    }
    // In this order, always: a watcher that holds the first exclusively is stopping its server.
    lock(_lock, LOCK_SH);
    // Waits while another game is starting the server, so that two games cannot both find the port
    // silent and start one each.
    lock(starting, LOCK_EX);
    if (answersOnLoopback(place.port)) {
        close(starting);
    } else if (place.program.empty()) {
        close(starting);
        logLine(
            fmt::format("Nothing answers at 127.0.0.1:{} and no game server is installed, so online play will not work",
                        place.port));
        setLocalServerTrouble(LocalServerTrouble::notInstalled);
    } else {
        start(place, lockFile, starting);
    }
}

// Takes over `starting`, which the thread closes when the wait is over; the constructor returns
// without waiting for the server.
void LocalServerUse::start(const LocalServerPlace& place, const fs::path& lockFile, int starting) {
    const int watcher = startWatchedServer(place, lockFile);
    std::promise<void> over;
    _started = over.get_future().share();
    // Another game that comes meanwhile waits for `starting`, and then finds this server answering.
    _starting = std::jthread([port = place.port, data = place.data, watcher, starting,
                              over = std::move(over)](const std::stop_token& stop) mutable {
        const bool started = watcher >= 0 && awaitServer(port, watcher, stop);
        close(watcher);
        close(starting);
        // A wait that was cut short by the end of this object says nothing about the server, so it
        // is not reported as a failure.
        if (!stop.stop_requested())
            report(started, port, data);
        // Last, so that whoever returns from awaitStart finds the trouble already set.
        over.set_value();
    });
}

void LocalServerUse::report(bool started, int port, const fs::path& data) {
    if (started) {
        logLine(fmt::format("A local game server runs at 127.0.0.1:{} with its data in {}", port, data.string()));
        return;
    }
    // Asked only after a failure: the server may have refused to start because one on another port
    // uses the same data.
    const bool inUse = heldByAnotherServer(data);
    logLine(fmt::format("The local game server did not start at 127.0.0.1:{}{}, so online play will not work", port,
                        inUse ? ": another server is using " + data.string() : ""));
    setLocalServerTrouble(inUse ? LocalServerTrouble::dataInUse : LocalServerTrouble::notStarted);
}

void LocalServerUse::awaitStart(const std::stop_token& stop) const {
    // There is no future when the server was already answering or could not be started at all.
    if (!_started.valid())
        return;
    // A future cannot wait for a stop token too, so the token is looked at every 20 ms.
    constexpr auto glance = std::chrono::milliseconds(20);
    while (_started.wait_for(glance) != std::future_status::ready && !stop.stop_requested()) {
    }
}

LocalServerUse::~LocalServerUse() {
    // Before the lock that tells the watcher that this game still uses the server.
    _starting = {};
    // If this was the last game, the watcher notices within about 250 ms and stops the server.
    close(_lock);
}

std::optional<LocalServerUse> useLocalServer(const std::string& host, const fs::path& dataFolder) {
    // Compared as text, so another spelling of the same address gets no local server.
    if (host != defaultHost)
        return std::nullopt;
    // A data folder that cannot be made is the game's to report.
    std::error_code unusable;
    if (fs::create_directories(dataFolder, unusable); unusable)
        return std::nullopt;
    return std::optional<LocalServerUse>(std::in_place, LocalServerPlace{.port = defaultPort,
                                                                         .program = serverProgram().value_or(""),
                                                                         .data = dataFolder / "server",
                                                                         .locks = lockFolder()});
}

} // namespace lt
