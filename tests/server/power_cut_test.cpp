/*
 * Cuts the power of a server's disk at chosen or random moments and checks that whatever an answer
 * had confirmed is in the image left behind. The fixture runs the server on a thread over a
 * `PowerCutDisk`; load threads play, talk and register, and note each confirmation under a mutex
 * only after its answer has arrived. A cut pairs a copy of those notes with an image, and a second
 * server or a direct SQLite query then reads the image. The notes must be copied before the image
 * is made, since they are the least that it has to hold.
 */
#include "server/core/secrets.h"
#include "server/fixture.h"
#include "support/power_cut_disk.h"

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <mutex>
#include <numeric>
#include <re2/re2.h>

namespace lt::server {
namespace {

namespace fs = std::filesystem;

/// Two guests who play a game on a large board and say a line now and then.
struct Pair {
    // Makes moves 0, 2, 4 and so on; `second` makes the odd ones and follows each with a line to
    // `first`.
    Device first;
    Device second;
    SampleGame game{sampleSettings(2, 9)};
};

/// What the server's answers had confirmed when the power went.
struct Confirmed {
    std::vector<int> words;        ///< by pair
    std::vector<int> linesToFirst; ///< by pair
    std::vector<std::string> accounts;
};

/// What a cut left.
struct Cut {
    TempFolder image;
    PowerCutDisk::Kept kept = PowerCutDisk::Kept::syncedOnly;
    Confirmed confirmed;
};

/// A server on a thread of this process, whose disk loses what it has not synced.
class PowerCut : public ServerSteps {
protected:
    PowerCut() : _running(start(folder.path())) { url = _running->url(); }

    struct Running {
        // Port 0 lets the system choose a free port, so a server on an image can run beside the
        // one under load.
        explicit Running(const fs::path& data)
            : server(Options{.listen = "127.0.0.1:0", .data = data, .assets = defaultAssetFolder()}),
              thread([this] { server.run(); }) {}
        ~Running() {
            // The thread must be told to stop and be joined before the members go: destroying a
            // `std::thread` that is still joinable ends the process.
            server.stop();
            thread.join();
        }
        std::string url() const { return server.url(); }

        // Declared before `thread`, whose function uses it as soon as the thread starts.
        Server server;
        std::thread thread;
    };

    // On the heap because the thread keeps the address of its `Running`, which therefore must not
    // move.
    static std::unique_ptr<Running> start(const fs::path& data) { return std::make_unique<Running>(data); }

    /// The same player, as its game reaches another server: with its cookies, its login and its table.
    static Device seenFrom(const Running& server, const Device& device) {
        Device copy(server.url());
        copy.cookies = device.cookies;
        copy.me = device.me;
        copy.table = device.table;
        return copy;
    }

    /// Plays until `stop`, or until the board is nearly full, counting what the answers confirm.
    void play(Pair& pair, size_t index, const std::atomic<bool>& stop) {
        // 70 moves, 35 for each player. The limit lets the thread end by itself if `stop` comes
        // late.
        constexpr int movesOnTheBoard = 9 * 8 - 2;
        for (int move = 0; !stop && move < movesOnTheBoard; ++move) {
            Device& mover = move % 2 ? pair.second : pair.first;
            if (mover.turn(pair.game.playWord()) != "0")
                return;
            // Counted only after the answer, so the count can lag behind the server but never run
            // ahead of it.
            record([&](Confirmed& confirmed) { ++confirmed.words[index]; });
            if (move % 2 == 1 &&
                pair.second.say(pair.first, "Hello!", std::to_string(move)).as<NetTable::TableMessage>().serial > 0)
                record([&](Confirmed& confirmed) { ++confirmed.linesToFirst[index]; });
        }
    }

    void registerPlayers(const std::atomic<bool>& stop) {
        // A new number for each address, so no registration meets an account made earlier in the
        // run. One thread does them in turn, since each takes the mail that its own request has
        // just caused.
        for (int number = 0; !stop; ++number) {
            const std::string address = fmt::format("player{}@example.org", number);
            if (Device(url).askToRegister(address, samplePassword) != "104")
                return;
            const std::string location = confirm(linkIn(takeMail()), samplePassword);
            if (Browser(url).get(location).body.find("Your account is ready") != std::string::npos)
                record([&](Confirmed& confirmed) { confirmed.accounts.push_back(address); });
        }
    }

    void record(const std::function<void(Confirmed&)>& change) {
        const std::scoped_lock lock(_mutex);
        change(_confirmed);
    }

    Confirmed confirmed() {
        const std::scoped_lock lock(_mutex);
        // Copied while the lock is held, so the moves, lines and accounts belong to one moment.
        return _confirmed;
    }

    /// Starts a server on the image, and asks it for all that had been confirmed.
    void expectKept(const Cut& cut, std::vector<Pair>& pairs) {
        {
            // Opened for writing, so that SQLite can recover from a journal that the cut left
            // behind. The block closes this connection before a server opens the same file.
            SQLite::Database database((cut.image.path() / "server.db").string(), SQLite::OPEN_READWRITE);
            EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok");
        }
        const auto after = start(cut.image.path());
        for (size_t index = 0; index < pairs.size(); ++index) {
            const NetTable table = seenFrom(*after, pairs[index].first).poll();
            ASSERT_EQ(table.error, "0");
            const auto state = fromJson<GameOnlineData>(table.subdata.data);
            ASSERT_TRUE(state);
            // The list has one entry more than the moves played: 5 confirmed moves need at least 6
            // entries. More are allowed, as a move may reach the disk before its answer is
            // counted.
            EXPECT_GE(std::ssize(state->composedWordlist) - 1, cut.confirmed.words[index]);
            EXPECT_GE(std::ssize(table.netdata.messagelist), cut.confirmed.linesToFirst[index]);
        }
        SQLite::Database database((cut.image.path() / "server.db").string(), SQLite::OPEN_READONLY);
        for (const std::string& address : cut.confirmed.accounts) {
            SQLite::Statement account(database, "SELECT count(*) FROM accounts WHERE address = ?");
            account.bind(1, address);
            // Exactly one row: the account is neither lost nor stored twice.
            EXPECT_TRUE(account.executeStep() && account.getColumn(0).getInt() == 1) << address;
        }
    }

    // Declared before `_running`, so it is in place before the server opens its files and is
    // destroyed after the server has stopped.
    PowerCutDisk disk{folder.path()};

private:
    std::unique_ptr<Running> _running;
    std::mutex _mutex;
    Confirmed _confirmed;
};

TEST_F(PowerCut, LeavesAWholeDatabaseWithEverythingThatItsAnswersConfirmed) {
    std::mt19937 chance(UnitTest::GetInstance()->random_seed());
    std::vector<Pair> pairs;
    for (int made = 0; made < 3; ++made) {
        Pair& pair = pairs.emplace_back(Pair{guest(), guest()});
        startGame(pair.game, {&pair.first, &pair.second});
    }
    // Sized before the load starts, because each playing thread increments its own element.
    // `pairs` is complete by now for the same reason: the threads hold references into it.
    record([&](Confirmed& confirmed) {
        confirmed.words.resize(pairs.size());
        confirmed.linesToFirst.resize(pairs.size());
    });

    std::vector<std::unique_ptr<Cut>> cuts;
    {
        // Declared before `load`, so the threads are joined before the flag they read is
        // destroyed.
        std::atomic<bool> stop = false;
        std::vector<std::jthread> load;
        for (size_t index = 0; index < pairs.size(); ++index)
            load.emplace_back([&, index] { play(pairs[index], index, stop); });
        load.emplace_back([&] { registerPlayers(stop); });
        for (int cut = 0; cut < 12; ++cut) {
            // Waits 20 to 169 ms, so that cuts fall at different points of the server's writing.
            std::this_thread::sleep_for(std::chrono::milliseconds(20 + chance() % 150));
            Cut& made = *cuts.emplace_back(std::make_unique<Cut>());
            made.kept = cut % 2 ? PowerCutDisk::Kept::someBlocks : PowerCutDisk::Kept::syncedOnly;
            // Taken before the cut. In the other order, a move answered between the two would be
            // demanded of an image made before it.
            made.confirmed = confirmed();
            disk.cut(made.image.path(), made.kept, chance);
        }
        // Must come before the block ends, where each `jthread` joins: `registerPlayers` has no
        // limit of its own and would keep the join waiting.
        stop = true;
    }

    const Confirmed last = cuts.back()->confirmed;
    fmt::print("12 cuts; by the last, {} moves, {} lines and {} registrations confirmed, {} syncs\n",
               std::accumulate(last.words.begin(), last.words.end(), 0),
               std::accumulate(last.linesToFirst.begin(), last.linesToFirst.end(), 0), last.accounts.size(),
               disk.syncs());
    // Without a confirmed move the checks below would pass on empty counts.
    EXPECT_GT(std::accumulate(last.words.begin(), last.words.end(), 0), 0);
    for (const auto& cut : cuts)
        expectKept(*cut, pairs);
}

TEST_F(PowerCut, AnswersAMoveThatTheDiskCannotHoldAsBusyAndConfirmsItsRetryOnceItCan) {
    Device ann = guest(), bob = guest();
    SampleGame game;
    startGame(game, {&ann, &bob});
    disk.failSyncs(true);
    EXPECT_EQ(ann.turn(game.playWord()), "HTTP 503");
    disk.failSyncs(false);
    // Sends the game as it stands, without playing another word, so this is the same move again.
    EXPECT_EQ(ann.turn(game), "0") << "the game's retry";
    std::mt19937 chance(UnitTest::GetInstance()->random_seed());
    const TempFolder image;
    disk.cut(image.path(), PowerCutDisk::Kept::syncedOnly, chance);
    // The temporary server lives to the end of the full expression, long enough for the poll. Bob
    // sees Ann's move only if the retry was synced before it was answered.
    EXPECT_EQ(seenFrom(*start(image.path()), bob).poll().subdata.data, game.data());
}

/// The worst moments: the last move has just been answered, the mail has just been written, and the page has just said
/// that the password has changed.
TEST_F(PowerCut, KeepsARecordAMailedLinksTicketAndAChangedPasswordThatItJustConfirmed) {
    std::mt19937 chance(UnitTest::GetInstance()->random_seed());
    const auto selected = [](const fs::path& image, const std::string& sql, const std::string& value) {
        SQLite::Database database((image / "server.db").string(), SQLite::OPEN_READWRITE);
        SQLite::Statement query(database, sql);
        query.bind(1, value);
        // The first column as text, or an empty string when no row matches, so a lost row fails
        // the comparison instead of throwing.
        return query.executeStep() ? query.getColumn(0).getString() : "";
    };
    Device ann = member("ann"), bob = member("bob");
    finishGame(ann, bob);
    const TempFolder settled;
    disk.cut(settled.path(), PowerCutDisk::Kept::syncedOnly, chance);
    EXPECT_EQ(selected(settled.path(),
                       fmt::format("SELECT exp FROM scores WHERE account = ? AND name = '{}'", smallBoard),
                       bob.me.netindex),
              "4")
        << "the record that the last move settled";

    ASSERT_EQ(Device(url).askToReset("ann@example.org", "a new password"), "400");
    const std::string link = linkIn(takeMail());
    const TempFolder mailed;
    disk.cut(mailed.path(), PowerCutDisk::Kept::syncedOnly, chance);
    std::string token;
    ASSERT_TRUE(RE2::PartialMatch(link, R"(token=(\w+))", &token));
    // The table is searched by the token's digest, so the token from the link is digested first.
    EXPECT_EQ(selected(mailed.path(), "SELECT count(*) FROM tickets WHERE digest = ?", digest(token)), "1")
        << "the link works";

    ASSERT_THAT(Browser(url).get(confirm(link, "a new password")).body, HasSubstr("Your password has changed"));
    const TempFolder changed;
    disk.cut(changed.path(), PowerCutDisk::Kept::syncedOnly, chance);
    EXPECT_TRUE(verifyPassword(
        selected(changed.path(), "SELECT password_hash FROM accounts WHERE address = ?", "ann@example.org"),
        "a new password"));
    // The new password and the end of the old session must both be on disk by the time the page
    // answers.
    EXPECT_EQ(selected(changed.path(), "SELECT count(*) FROM sessions WHERE netindex = ?", ann.me.netindex), "0")
        << "the session that the old password opened has ended";
}

} // namespace
} // namespace lt::server
