/*
 * Runs a real server under load and watches two things: the size of the database's log file and
 * the lines the server prints. The fixture gathers the printed lines through a sink and restarts
 * the server once its options are changed. The sink locks a mutex because lines may arrive from
 * other threads than the one that reads them.
 */
#include "base/log.h"
#include "base/unicode.h"
#include "server/fixture.h"

#include <fmt/core.h>
#include <mutex>

namespace lt::server {
namespace {

namespace fs = std::filesystem;
using Moment = std::chrono::steady_clock::time_point;

double millisecondsSince(Moment start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A server whose database's log may grow to a megabyte before it is folded in, and whose log lines are kept.
class DatabaseLog : public ServerTest {
protected:
    DatabaseLog() {
        setLogSink([this](std::string_view line) {
            const std::scoped_lock lock(_mutex);
            _lines.append(line).append("\n");
        });
        options.logLimit = 1 << 20;
        restart();
    }
    // The sink holds a pointer to this object, so it is taken away here, before the string and the
    // mutex are destroyed.
    ~DatabaseLog() override { setLogSink({}); }

    std::uintmax_t logSize() const {
        std::error_code none;
        // A file that is missing or cannot be read counts as 0 bytes instead of throwing.
        const std::uintmax_t size = fs::file_size(folder.path() / "server.db-wal", none);
        return none ? 0 : size;
    }

    std::string lines() {
        const std::scoped_lock lock(_mutex);
        return _lines;
    }

private:
    std::mutex _mutex;
    std::string _lines;
};

/// Logins that a device sends again and again meet no limit, and each writes its session anew.
TEST_F(DatabaseLog, StaysBoundedWhileOneAddressWritesFlatOutBesideAPlayer) {
    Device victim = guest(), other = guest();
    SampleGame game;
    startGame(game, {&victim, &other});
    std::atomic<bool> stop = false;
    std::atomic<int> logins = 0;
    std::vector<double> polls;
    std::uintmax_t largest = 0;
    {
        // The threads are joined where this block ends, so stop has to be set inside it;
        // afterwards the login count is final.
        std::vector<std::jthread> attackers;
        for (int attacker = 0; attacker < 4; ++attacker) {
            attackers.emplace_back([&] {
                Device device(url);
                while (!stop && device.logIn() == "101")
                    ++logins;
            });
        }
        for (const Moment end = std::chrono::steady_clock::now() + 3s; std::chrono::steady_clock::now() < end;) {
            const Moment start = std::chrono::steady_clock::now();
            ASSERT_EQ(victim.poll().error, "0");
            polls.push_back(millisecondsSince(start));
            largest = std::max(largest, logSize());
            std::this_thread::sleep_for(20ms);
        }
        stop = true;
    }
    // Sorted, the list gives percentiles by index: of 100 polls, element 50 is the median and
    // element 99 the p99.
    std::ranges::sort(polls);
    fmt::print("{} logins in 3 s; the log at most {:.1f} MB; the player's polls: median {:.1f} ms, p99 {:.1f} ms\n",
               logins.load(), double(largest) / (1 << 20), polls[polls.size() / 2], polls[polls.size() * 99 / 100]);
    // Each login writes two pages or more to the log, which would otherwise hold them all.
    ASSERT_GT(logins * 2 * 4096, 8 << 20) << "too few logins to grow the log";
    // The log may overshoot its limit of 1 MB, though not beyond four times that. The check above
    // asks for more than 1024 logins, as 1024 * 8192 bytes are exactly 8 MB.
    EXPECT_LE(largest, 4u << 20);
    EXPECT_THAT(lines(), Not(HasSubstr("log has grown")));
}

TEST_F(DatabaseLog, TellsOnceWhenTheDiskRunsShortOfRoom) {
    // No real disk has this much room, so the warning is due on whichever machine runs the test.
    options.freeDiskWarning = std::numeric_limits<size_t>::max() / 2;
    restart();
    for (const Moment start = std::chrono::steady_clock::now();
         lines().find("left free") == std::string::npos && millisecondsSince(start) < 3000;)
        std::this_thread::sleep_for(50ms);
    // Gives a second warning time to appear, which the count of pieces below would show: one
    // occurrence splits the text in two.
    std::this_thread::sleep_for(2s);
    EXPECT_THAT(lines(), ContainsRegex("only [0-9]+ MB are left free on the disk of the database"));
    EXPECT_EQ(split(lines(), "left free").size(), 2u) << "once";
}

} // namespace
} // namespace lt::server
