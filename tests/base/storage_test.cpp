/*
 * Checks that stored data survives failure: kills, power cuts, a locked database, damaged files
 * and writes that cannot finish. Preferences holds changes in memory until flush(), the end of a
 * batch or its own destruction stores them. Most tests therefore open a second Preferences on the
 * same file, or on a copy of it, to see what really reached the disk. The rest check who may read
 * the data folder and that a failed file write leaves the old content.
 */
#include "base/environment.h"
#include "base/files.h"
#include "support/power_cut_disk.h"
#include "support/test_environment.h"

#include <SQLiteCpp/Database.h>
#include <csignal>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <thread>

namespace lt {
namespace {

TEST(Preferences, KeepsWhatWasFlushed) {
    const TempFolder folder;
    Preferences store(folder.path() / "p.db");
    store.setInt("number", 7);
    store.setString("text", "7");
    store.setInt("gone", 1);
    store.flush();
    store.remove("gone");
    store.flush();
    // Set but not flushed while the store is still open, so the second store below must not see
    // it.
    store.setInt("pending", 1);

    const Preferences stored(folder.path() / "p.db");
    EXPECT_EQ(stored.getInt("number"), 7);
    EXPECT_EQ(stored.getString("text"), "7");
    // A value keeps its type: the string "7" is not converted and reads as the default 0.
    EXPECT_EQ(stored.getInt("text"), 0);
    EXPECT_FALSE(stored.has("gone"));
    EXPECT_FALSE(stored.has("pending"));
}

TEST(Preferences, AFlushOutlivesAKillThatComesBeforeItsSync) {
    const TempFolder folder;
    const auto file = folder.path() / "p.db";
    // The temporary is destroyed at the end of the statement, which leaves a finished database
    // with the table that the child's reader selects from.
    Preferences(file).setInt("first", 1);
    const pid_t child = fork();
    if (child == 0) {
        // A reader that began before the flush keeps the sync from taking the flush's pages.
        SQLite::Database reader(file.string(), SQLite::OPEN_READONLY);
        reader.exec("BEGIN");
        // In SQLite a plain BEGIN takes no snapshot yet; the first SELECT does, so it has to run
        // before the flush.
        reader.execAndGet("SELECT count(*) FROM preferences");
        Preferences store(file);
        store.setInt("second", 2);
        store.flush();
        // SIGKILL cannot be caught and no destructor runs, so the store gets no chance to sync as
        // it closes. What the parent reads afterwards got there through flush() alone.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Preferences(file).getInt("second"), 2);
}

/// A slot and a wallet that change together at every flush, as a move changes them.
TEST(Preferences, APowerCutAtAnyMomentLeavesTheStoreWholeAsOfOneFlush) {
    const TempFolder folder;
    const auto file = folder.path() / "p.db";
    // The text follows from the move number alone, so a slot and a coin count from different
    // flushes cannot match. Move 27 gives 1027 times 'b', and the length ranges from 1000 to 9999.
    const auto slotFor = [](int move) { return std::string(1000 + move % 9000, static_cast<char>('a' + move % 26)); };
    std::mt19937 chance(testing::UnitTest::GetInstance()->random_seed());
    PowerCutDisk disk(folder.path());
    std::atomic<bool> stop = false;
    std::atomic<int> flushed = 0;
    int lastKept = 0;
    {
        std::jthread player([&] {
            Preferences store(file);
            for (int move = 1; !stop; ++move) {
                store.setString("slot", slotFor(move));
                store.setInt("coins", move);
                store.flush();
                // Set only after flush() has returned, so at the end it names the last move whose
                // flush is complete.
                flushed = move;
            }
        });
        for (int cut = 0; cut < 30; ++cut) {
            std::this_thread::sleep_for(std::chrono::milliseconds(chance() % 40));
            const TempFolder image;
            disk.cut(image.path(), cut % 2 ? PowerCutDisk::Kept::someBlocks : PowerCutDisk::Kept::syncedOnly, chance);
            const Preferences stored(image.path() / "p.db");
            ASSERT_FALSE(stored.damagedCopy()) << "cut " << cut;
            const int move = stored.getInt("coins");
            // A cut before the first flush has reached the disk leaves no coins, which read as 0,
            // and then the slot must be empty too.
            EXPECT_EQ(stored.getString("slot"), move > 0 ? slotFor(move) : "") << "cut " << cut;
            EXPECT_GE(move, lastKept) << "a later cut keeps no less";
            // Only the even cuts, which keep nothing but synced data, raise the lower bound. An
            // odd cut may also keep blocks not yet synced, and a later cut owes nothing to those.
            lastKept = cut % 2 ? lastKept : move;
        }
        // The thread is joined at the end of this block, and its store, local to the thread, has
        // closed by then. The cut after the block can therefore expect the very last move.
        stop = true;
    }
    const TempFolder image;
    disk.cut(image.path(), PowerCutDisk::Kept::syncedOnly, chance);
    EXPECT_EQ(Preferences(image.path() / "p.db").getInt("coins"), flushed) << "the store syncs all as it closes";
    EXPECT_GT(lastKept, 0) << "the syncs came while the player went on";
}

TEST(Preferences, ABatchStoresNothingUntilItEnds) {
    const TempFolder folder;
    Preferences store(folder.path() / "p.db");
    {
        const Preferences::Batch outer(store);
        store.setInt("first", 1);
        { const Preferences::Batch inner(store); }
        // Neither the end of the inner batch nor this flush may store anything, as the outer batch
        // is still open. Its end then stores the value without a further flush.
        store.flush();
        EXPECT_FALSE(Preferences(folder.path() / "p.db").has("first"));
    }
    EXPECT_TRUE(Preferences(folder.path() / "p.db").has("first"));
}

TEST(Preferences, AFailedFlushIsTriedAgainWithTheNext) {
    const TestEnvironment environment;
    const auto file = dataFolder() / "preferences.db";
    SQLite::Database rival(file.string(), SQLite::OPEN_READWRITE);
    std::vector<bool> told;
    const Subscription telling = preferences().storingChanged.join([&](bool works) { told.push_back(works); });
    // The exclusive transaction of a second connection holds the write lock, so flushes fail until
    // the rollback.
    rival.exec("BEGIN EXCLUSIVE");
    preferences().setInt("first", 1);
    EXPECT_FALSE(preferences().flush());
    EXPECT_THAT(environment.log, testing::HasSubstr("cannot store the preferences"));
    preferences().setInt("again", 1);
    EXPECT_FALSE(preferences().flush());

    rival.exec("ROLLBACK");
    preferences().setInt("second", 2);
    EXPECT_TRUE(preferences().flush());
    // "first" was set before the failed flushes and not set again, so a failed flush must keep its
    // changes for the next one.
    EXPECT_EQ(Preferences(file).getInt("first"), 1);
    preferences().setInt("third", 3);
    EXPECT_TRUE(preferences().flush());
    // Two failures and two successes give one message each: listeners hear of a change of state,
    // not of every flush.
    EXPECT_THAT(told, testing::ElementsAre(false, true)) << "once as the saves fail, and once as they work again";
}

TEST(Preferences, DamagedFilesAreMovedAsideAndNeverOverwritten) {
    const TempFolder folder;
    const auto file = folder.path() / "p.db";
    for (const char* damage : {"first damage", "second damage"}) {
        writeFileAtomically(file, damage);
        // Opening moves the damaged file aside and starts a new store, which saves "works" as the
        // temporary is destroyed. The next round then puts damage over that sound file, so a
        // second copy needs a free name.
        Preferences(file).setInt("works", 1);
    }
    EXPECT_EQ(readFile(folder.path() / "p.db.damaged"), "first damage");
    EXPECT_EQ(readFile(folder.path() / "p.db.damaged.1"), "second damage");
    const Preferences sound(file);
    EXPECT_EQ(sound.getInt("works"), 1);
    EXPECT_EQ(sound.damagedCopy(), std::nullopt);
    writeFileAtomically(file, "third damage");
    EXPECT_EQ(Preferences(file).damagedCopy(), folder.path() / "p.db.damaged.2");
}

TEST(Environment, KeepsTheDataFolderAndTheStoreFromOtherUsers) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const fs::path earlier = folder.path() / "earlier";
    fs::create_directories(earlier);
    fs::permissions(earlier, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    // SQLite takes an empty file for a new database, so this one is opened as it is and keeps its
    // wide permissions unless the game narrows them.
    writeFileAtomically(earlier / "preferences.db", "");
    fs::permissions(earlier / "preferences.db",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    for (const fs::path& data : {folder.path() / "new" / "data", earlier}) {
        const Environment environment({data, defaultAssetFolder()});
        EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all) << data;
        // Checked while the environment lives, because SQLite normally deletes the -wal file when
        // the last connection closes.
        for (const char* file : {"preferences.db", "preferences.db-wal"})
            EXPECT_EQ(fs::status(data / file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    // A folder that all users share, as /tmp, is not the game's to close.
    const fs::path shared = folder.path() / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    EXPECT_EQ(prepareDataFolder(shared), shared);
    EXPECT_EQ(fs::status(shared).permissions(), fs::perms::all | fs::perms::sticky_bit);
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const TempFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder.path() / "a", "old"));
    // A folder under the temporary name keeps the new content from being written there, so the
    // write fails before it touches "a".
    std::filesystem::create_directory(folder.path() / "a.tmp");
    EXPECT_FALSE(writeFileAtomically(folder.path() / "a", "new"));
    EXPECT_EQ(readFile(folder.path() / "a"), "old");
}

} // namespace
} // namespace lt
