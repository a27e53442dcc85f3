#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>

namespace lt {

/// Where a game server runs on this computer for the games that use it.
struct LocalServerPlace {
    int port = 0;                  ///< on 127.0.0.1
    std::filesystem::path program; ///< the server's program
    std::filesystem::path data;    ///< the server's data folder, used when this game starts it
    std::filesystem::path locks;   ///< a folder that every game of this user that may use the server shares
};

/// While it lives, this game uses the server at the place: the one that answers there already, or one that it starts
/// when nothing does. A server that a game started runs while any game uses it, whichever started it, and stops
/// within a second after the last one ends, however it ends; a server that no game started is never stopped.
///
/// Every user of the place holds a shared lock on a file among `locks`. A small process of its own, in a session of
/// its own, watches the server that it started: when it gets that lock exclusively, no game uses the server any more,
/// and it stops the server before it lets go, so a game that comes then finds nothing and starts a new one.
class LocalServerUse {
public:
    /// Starts a server when nothing answers, and waits up to 10 s for it to answer on a thread of its own, so that
    /// the game's window does not wait for it. Logs why, when no server answers then.
    explicit LocalServerUse(const LocalServerPlace& place);
    LocalServerUse(const LocalServerUse&) = delete;
    LocalServerUse& operator=(const LocalServerUse&) = delete;
    ~LocalServerUse();

    /// Until the server that it started answers, or none will, or `stop` is asked. At once when it started none. Safe
    /// on any thread.
    void awaitStart(const std::stop_token& stop = {}) const;

private:
    void start(const LocalServerPlace& place, const std::filesystem::path& lockFile, int starting);
    /// Logs how the start went, and tells the screens why a server that did not start cannot.
    static void report(bool started, int port, const std::filesystem::path& data);

    int _lock = -1;
    std::shared_future<void> _started;
    std::jthread _starting;
};

/// Whether something takes connections at 127.0.0.1:`port`.
bool answersOnLoopback(int port);

/// The game's own use: when `host` is the default local address, the server beside the game (in a build folder) or
/// in the installation's bin folder, with its data in `dataFolder`'s "server".
std::optional<LocalServerUse> useLocalServer(const std::string& host, const std::filesystem::path& dataFolder);

} // namespace lt
