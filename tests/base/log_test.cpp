/*
 * Runs LogFile against real files in a temporary folder. A LogFile takes the lines of the free
 * functions logLine and logWarning while it lives, so each run of the game is a block of its own,
 * and the file is read once the block has ended. The tests cover the text, the change to a new
 * file at the size limit and the file permissions.
 */
#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace lt {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(LogFile, KeepsEveryLineWithItsTimeAcrossRunsAndWithinItsLimit) {
    constexpr std::uintmax_t limit = 200;
    const TempFolder folder;
    const auto file = folder.path() / "game.log";
    setClockSource([] { return LocalTime::parse("2026/03/14 12:00:00").value(); });
    {
        const LogFile log(file, false, limit);
        logLine("the dictionary is loaded");
        logWarning("cannot write the slot");
    }
    {
        const LogFile log(file, false, limit);
        logLine("the next run");
    }
    EXPECT_EQ(readFile(file), "2026/03/14 12:00:00 the dictionary is loaded\n"
                              "2026/03/14 12:00:00 warning: cannot write the slot\n"
                              "2026/03/14 12:00:00 the next run\n");
    {
        const LogFile log(file, true, limit);
        for (int line = 0; line < 18; ++line)
            logLine("line " + std::to_string(line));
    }
    // The clock source is shared by the whole process. It is reset before the value() calls, which
    // throw on an empty optional and would leave the time fixed for later tests.
    setClockSource({});
    const std::string last = readFile(file).value();
    const std::string before = readFile(file.string() + ".1").value();
    EXPECT_LE(last.size(), limit);
    EXPECT_THAT(last, testing::EndsWith("line 17\n"));
    EXPECT_THAT(before, testing::EndsWith("line 10\n"));
    EXPECT_THAT(before + last, Not(HasSubstr("the next run"))) << "one earlier file is kept, not two";
}

TEST(LogFile, IsTheOwnersAloneAlsoWhenAnEarlierVersionLeftItOpenAndAfterItStartsAfresh) {
    const TempFolder folder;
    const auto file = folder.path() / "game.log";
    const auto ownerAlone = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    const auto mode = [](const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
    };
    {
        const LogFile log(file, false, 100);
        logLine("a first run");
    }
    EXPECT_EQ(mode(file), ownerAlone);
    std::filesystem::permissions(file,
                                 ownerAlone | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    {
        const LogFile log(file, false, 100);
        EXPECT_EQ(mode(file), ownerAlone) << "from the start, before any line";
        // Each line takes 59 bytes with its time, so no two fit into 100 and the log changes files
        // more than once.
        for (int line = 0; line < 5; ++line)
            logLine("a line long enough to start a new file");
    }
    EXPECT_EQ(mode(file), ownerAlone);
    EXPECT_EQ(mode(file.string() + ".1"), ownerAlone);
}

} // namespace
} // namespace lt
