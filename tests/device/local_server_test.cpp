/*
 * Starts the real server program on free loopback ports and watches how long it lives. Games are
 * played by LocalServerUse objects: the first one on a port starts a server, later ones join it,
 * and the server ends after the last is destroyed. The tests tell who started a server by whose
 * data folder exists, and read failures from the log and the recorded trouble. They poll or sleep,
 * since the server is a separate process.
 */
#include "base/files.h"
#include "base/local_server_trouble.h"
#include "device/network/local_server.h"
#include "support/test_environment.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace lt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// A socket that listens on a port that the system chose.
class Listener {
public:
    // Closed on exec, so that a server started by the test does not inherit the socket and keep
    // the port in use.
    Listener() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Port 0 asks the system for a free one, and getsockname then writes the chosen number
        // back into the address.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_socket, 4) != 0 ||
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("cannot listen on loopback");
        _port = ntohs(address.sin_port);
    }
    // A copy would close the same descriptor twice.
    Listener(const Listener&) = delete;
    ~Listener() { close(_socket); }

    int port() const { return _port; }

private:
    int _socket;
    int _port = 0;
};

/// A port that nothing listens on now.
int freePort() {
    // The temporary listener is closed only after its number was read, so the port is free again
    // for the server.
    return Listener().port();
}

class LocalServer : public testing::Test {
protected:
    // Each game gets a data folder of its own, but the lock folder is shared, as the games have to
    // find out about one another.
    LocalServerPlace place(const std::string& data, int port) const {
        return {.port = port,
                .program = programFolder() / "lettertrail-server",
                .data = folder.path() / data,
                .locks = folder.path() / "locks"};
    }

    static bool stopsAnswering(int port) {
        // Waits up to 200 times 50 ms, about ten seconds, and leaves early once the port is
        // silent.
        for (int tries = 0; tries < 200 && answersOnLoopback(port); ++tries)
            std::this_thread::sleep_for(50ms);
        return !answersOnLoopback(port);
    }

    const TempFolder folder;
    TestEnvironment environment;
};

TEST_F(LocalServer, RunsWhileAnyGameUsesItAndStopsAfterTheLast) {
    const int port = freePort();
    // Held by a pointer so that the first game can end while the second still runs.
    auto first = std::make_unique<LocalServerUse>(place("first", port));
    first->awaitStart();
    ASSERT_TRUE(answersOnLoopback(port));
    EXPECT_THAT(environment.log, HasSubstr(fmt::format("runs at 127.0.0.1:{}", port)));
    {
        const LocalServerUse second(place("second", port));
        EXPECT_FALSE(fs::exists(folder.path() / "second")) << "the second game uses the first one's server";
        first.reset();
        std::this_thread::sleep_for(1s); // longer than the server's watcher takes to notice
        EXPECT_TRUE(answersOnLoopback(port)) << "the first game's end leaves the server to the second";
    }
    EXPECT_TRUE(stopsAnswering(port));

    {
        LocalServerUse again(place("again", port));
        again.awaitStart();
        EXPECT_TRUE(answersOnLoopback(port)) << "a game after the last one starts a server anew";
        EXPECT_TRUE(fs::exists(folder.path() / "again"));
    }
    EXPECT_TRUE(stopsAnswering(port));
}

TEST_F(LocalServer, AGameThatComesWhileTheServerStartsUsesIt) {
    const int port = freePort();
    {
        const LocalServerUse first(place("first", port));
        // Nobody calls awaitStart here, yet the port answers on the next line: the second game's
        // construction has to wait for the start that the first one began.
        const LocalServerUse second(place("second", port));
        EXPECT_TRUE(answersOnLoopback(port));
        EXPECT_FALSE(fs::exists(folder.path() / "second"));
    }
    EXPECT_TRUE(stopsAnswering(port));
}

TEST_F(LocalServer, StartsNoneWhereSomethingAnswers) {
    // Listens but speaks no protocol, which is enough to count as answering and keep a server from
    // being started.
    const Listener other;
    { const LocalServerUse use(place("server", other.port())); }
    EXPECT_FALSE(fs::exists(folder.path() / "server"));
    EXPECT_EQ(environment.log, "");
}

TEST_F(LocalServer, SaysWhyNoneAnswers) {
    const struct {
        fs::path program;
        const char* reason;
        LocalServerTrouble trouble;
    } cases[]{
        {"", "no game server is installed", LocalServerTrouble::notInstalled},
        {"/absent/lettertrail-server", "did not start", LocalServerTrouble::notStarted},
    };
    for (const auto& [program, reason, trouble] : cases) {
        LocalServerPlace missing = place("server", freePort());
        missing.program = program;
        // Cleared for each case, or the reason of the previous one could satisfy the check.
        environment.log.clear();
        LocalServerUse use(missing);
        use.awaitStart();
        EXPECT_FALSE(answersOnLoopback(missing.port));
        EXPECT_THAT(environment.log, HasSubstr(reason));
        // The trouble is kept outside the use object, so each case has to replace what the one
        // before it left.
        EXPECT_EQ(localServerTrouble(), trouble) << reason;
    }
}

TEST_F(LocalServer, NamesAServerStartedByHandThatHoldsItsDataFolder) {
    const LocalServerPlace taken = place("server", freePort());
    fs::create_directories(taken.data);
    // Takes the exclusive lock that a running server would hold on its data. The descriptor is
    // closed on exec, because a child that inherited it would share this very lock.
    const int lock = open((taken.data / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    {
        const LocalServerUse use(taken);
        use.awaitStart();
    }
    // Closing the only descriptor releases the lock.
    close(lock);
    EXPECT_THAT(environment.log, HasSubstr("another server is using " + taken.data.string()));
    EXPECT_EQ(localServerTrouble(), LocalServerTrouble::dataInUse);
}

} // namespace
} // namespace lt
