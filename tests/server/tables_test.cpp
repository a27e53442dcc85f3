/*
 * Checks that unseatSilent clears at most 256 seats in one call and leaves the rest to the next.
 * One Tables object stores 300 tables with a seat each, and a second one loads them from the same
 * folder under a clock moved by hand.
 */
#include "server/harness/sample_game.h"
#include "server/tables/tables.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lt::server {
namespace {

TEST(SilentSeats, AreGivenUpAFewHundredAPassSoThatARestartStallsNobody) {
    TempFolder folder;
    Time now{500'000h};
    const Clock clock = [&now] { return now; };
    const auto nothing = [](const Table*, Table&) {};
    constexpr int waiting = 300;
    const auto netindexOf = [](int player) { return fmt::format("${}", player); };
    {
        // The block ends the first Database and Tables before the folder is opened again.
        Database database(folder.path());
        Tables tables(database, clock, 20s, nothing);
        for (int player = 0; player < waiting; ++player) {
            const SampleGame game;
            Table table{.id = fmt::format("table{}", player), .settings = game.settings, .data = game.data()};
            table.seat(DataLogin{.netindex = netindexOf(player)}, now);
            tables.commit(std::move(table));
        }
    }
    // Every seat has a whole time-out after the restart, so they all fall silent in one second.
    Database database(folder.path());
    Tables tables(database, clock, 20s, nothing);
    const auto seated = [&] {
        int count = 0;
        for (int player = 0; player < waiting; ++player)
            count += tables.tableOf(netindexOf(player)) != nullptr;
        return count;
    };
    // 19 s is within the 20 s time-out, so nobody is removed.
    now += 19s;
    tables.unseatSilent();
    EXPECT_EQ(seated(), waiting);
    now += 2s;
    tables.unseatSilent();
    // At 21 s all 300 are overdue: 256 go now, the other 44 in the next call.
    EXPECT_EQ(seated(), waiting - 256);
    now += 1s;
    tables.unseatSilent();
    EXPECT_EQ(seated(), 0);
}

} // namespace
} // namespace lt::server
