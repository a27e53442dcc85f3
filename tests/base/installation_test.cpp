/*
 * Checks how the installation settings are built from JSON files laid over one another, and what
 * becomes of input that cannot be used. The packaged `installation.json` comes first, then the
 * local files in their order, then the file given by name; a later one wins. Tests of loading
 * write their files to a temporary folder. The last test instead changes the process's environment
 * and has to restore it.
 */
#include "support/test_environment.h"

#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>

namespace lt {
namespace {

TEST(InstallationSettings, AreOverriddenKeyByKeyAndAddressesFollowTheHost) {
    const TempFolder folder;
    // The stream is a temporary, so the file is closed at the end of the statement, before `load`
    // reads it.
    std::ofstream(folder.path() / "installation.json") << R"({"host": "http://old", "gamename": "words",
        "ads": {"banner": {"mode": "Demo", "unit": "b1"}, "rewarded": {"mode": "CallHadleWithoutAds"}}})";
    std::ofstream(folder.path() / "mine.json")
        << R"({"host": "https://new/", "service_site": "https://help/", "operator_contact": "ops@example.org",
              "ads": {"banner": {"mode": "Publication"}}})";

    const auto settings = InstallationSettings::load(folder.path(), folder.path() / "mine.json");
    EXPECT_EQ(settings.gamename, "words");
    // Neither file names the other two addresses, so they follow the final host, not the packaged
    // one, and lose its closing slash as well.
    EXPECT_THAT((std::array{settings.host, settings.home_page, settings.developer_site}), testing::Each("https://new"));
    EXPECT_EQ(settings.store_page, "https://new/doc/info.html");
    EXPECT_EQ(settings.service_site, "https://help");
    EXPECT_EQ(settings.operator_contact, "ops@example.org");
    EXPECT_EQ(settings.ads.banner.mode, AdTypeShow::Publication);
    // The second file gives the banner a mode but no unit. The merge goes down into nested
    // objects; replacing `ads` whole would lose the unit and the rewarded mode.
    EXPECT_EQ(settings.ads.banner.unit, "b1");
    EXPECT_EQ(settings.ads.rewarded.mode, AdTypeShow::CallHadleWithoutAds);
}

TEST(InstallationSettings, ReadTheLocalFilesThatExistBetweenThePackagedOnesAndTheGivenOne) {
    const TempFolder folder;
    std::ofstream(folder.path() / "installation.json") << R"({"host": "http://packaged", "gamename": "words",
        "secret_code": "packaged", "ads": {"banner": {"mode": "Demo", "unit": "b1"}}})";
    std::ofstream(folder.path() / "host.json") << R"({"host": "http://host", "secret_code": "host"})";
    std::ofstream(folder.path() / "player.json") << R"({"host": "http://player", "ads": {"banner": {"unit": "b2"}}})";
    std::ofstream(folder.path() / "given.json") << R"({"host": "http://given"})";
    // The first of these is not written: a local file that does not exist is passed over.
    const std::vector local{folder.path() / "absent.json", folder.path() / "host.json", folder.path() / "player.json"};

    const auto layered = InstallationSettings::load(folder.path(), {}, local);
    EXPECT_EQ(layered.host, "http://player");
    // `player.json` has no code of its own, so the one from `host.json` shows through, although
    // the player's host wins.
    EXPECT_EQ(layered.secret_code, "host");
    EXPECT_EQ(layered.gamename, "words");
    EXPECT_EQ(layered.ads.banner.mode, AdTypeShow::Demo);
    EXPECT_EQ(layered.ads.banner.unit, "b2");
    // The file given by name outranks even the last local one.
    EXPECT_EQ(InstallationSettings::load(folder.path(), folder.path() / "given.json", local).host, "http://given");
}

/// What a file says that the game cannot use is left out and named, and the rest still counts.
TEST(InstallationSettings, LeaveOutWhatTheyCannotUseAndSayWhere) {
    using enum SettingsProblem::Kind;
    // One text for the player's file, with the single problem that it must raise and the host that
    // must result.
    struct Case {
        const char* text;
        SettingsProblem::Kind kind;
        int line;
        // Counted from 1, at the opening quote of the key: 2 for `host` right after the brace.
        // Text that breaks off is reported just past its end, as in column 14 of the first case.
        int column;
        const char* key;
        const char* host; ///< what the layers give
    };
    // An unreadable file loses all that it says, so the good host in the first case does not
    // count, while an unknown key costs only itself. The refused hosts lack a scheme or a name,
    // hold a space, are a bare number, leave a bracket open or have a port above 65535.
    const Case cases[]{
        {"{\n  \"host\": \"http://player\",\n  \"gamename\":", unreadable, 3, 14, "", "http://system"},
        {"[\"http://player\"]", unreadable, 1, 1, "", "http://system"},
        {"{\"host\": \"http://player\",\n \"hots\": \"http://typo\"}", unknownKey, 2, 2, "hots", "http://player"},
        {"{\"host\": \"192.0.2.10:8471\", \"gamename\": \"mine\"}", unusableValue, 1, 2, "host", "http://system"},
        {"{\"host\": \"http://exa mple\"}", unusableValue, 1, 2, "host", "http://system"},
        {"{\"host\": 8471}", unusableValue, 1, 2, "host", "http://system"},
        {"{\"host\": \"https://[::1]:99999\"}", unusableValue, 1, 2, "host", "http://system"},
        {"{\"host\": \"http://[::1\"}", unusableValue, 1, 2, "host", "http://system"},
        {"{\"host\": \"http://:8471\"}", unusableValue, 1, 2, "host", "http://system"},
        {"{\"ads\": {\"banner\": {\"mode\": \"On\", \"unit\": \"u\"}}}", unusableValue, 1, 21, "ads.banner.mode",
         "http://system"},
        {"{\"ads\": {\"baner\": {}}}", unknownKey, 1, 10, "ads.baner", "http://system"},
    };
    const TempFolder folder;
    // Each layer has a host of its own, so the result tells where it came from: a refused value
    // must fall back to the system's file, not to the packaged one.
    std::ofstream(folder.path() / "installation.json") << R"({"host": "http://packaged"})";
    std::ofstream(folder.path() / "system.json") << R"({"host": "http://system/"})";
    for (const Case& each : cases) {
        // Opening the file for writing empties it, so no case sees the text of the one before.
        std::ofstream(folder.path() / "player.json") << each.text;
        const auto settings = InstallationSettings::load(
            folder.path(), {}, {folder.path() / "system.json", folder.path() / "player.json"});
        // An assertion that stops the test, because the element taken next must exist.
        ASSERT_EQ(settings.problems.size(), 1) << each.text;
        const SettingsProblem& problem = settings.problems[0];
        EXPECT_EQ(problem.file, folder.path() / "player.json");
        EXPECT_EQ(problem.kind, each.kind) << each.text;
        EXPECT_EQ(std::pair(problem.line, problem.column), std::pair(each.line, each.column)) << each.text;
        EXPECT_EQ(problem.key, each.key);
        EXPECT_EQ(settings.host, each.host) << each.text;
        EXPECT_THAT(problem.describe(), testing::HasSubstr(fmt::format("player.json:{}:{}", each.line, each.column)));
    }
}

TEST(InstallationSettings, TakeEveryFormOfAServersAddressAndAnEmptiedFile) {
    const TempFolder folder;
    std::ofstream(folder.path() / "installation.json") << R"({"host": "http://packaged"})";
    // The scheme, as the web has it, in any case; the game compares addresses in the usual one.
    const std::vector<std::pair<const char*, const char*>> hosts{
        {"http://192.0.2.10:8471", "http://192.0.2.10:8471"},
        {"https://example.org/", "https://example.org"},
        {"http://[::1]:8471", "http://[::1]:8471"},
        {"http://[::1]", "http://[::1]"},
        {"http://game-1.lan", "http://game-1.lan"},
        {"https://example.org/lettertrail", "https://example.org/lettertrail"},
        {"HTTP://127.0.0.1:8471", "http://127.0.0.1:8471"},
        {"Https://Example.org/Words/", "https://Example.org/Words"},
    };
    for (const auto& [written, read] : hosts) {
        // Doubled braces are how `fmt` writes single ones, and only the inner pair takes the
        // address.
        std::ofstream(folder.path() / "player.json") << fmt::format(R"({{"host": "{}"}})", written);
        const auto settings = InstallationSettings::load(folder.path(), folder.path() / "player.json");
        EXPECT_THAT(settings.problems, testing::IsEmpty()) << written;
        // Just the scheme is put in lower case: `Example.org/Words` keeps its capitals and loses
        // no more than the closing slash.
        EXPECT_EQ(settings.host, read);
    }
    // Blank text is no valid JSON, yet it counts as a file that sets nothing, not as an unreadable
    // one.
    std::ofstream(folder.path() / "player.json") << " \n";
    const auto emptied = InstallationSettings::load(folder.path(), folder.path() / "player.json");
    EXPECT_THAT(emptied.problems, testing::IsEmpty());
    EXPECT_EQ(emptied.host, "http://packaged");
}

TEST(InstallationSettings, LocalFilesAreTheHostsAndThenThePlayers) {
    // Null removes the variable, which is a different case from setting it to an empty string.
    const auto filesWith = [](const char* config) {
        config ? setenv("XDG_CONFIG_HOME", config, 1) : unsetenv("XDG_CONFIG_HOME");
        return localSettingsFiles();
    };
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied before the first change, since `setenv` may invalidate the pointer that `getenv`
    // gave.
    const std::string kept = saved ? saved : "";
    const std::filesystem::path home = std::getenv("HOME");
    const std::filesystem::path system = "/etc/lettertrail/installation.json";

    EXPECT_THAT(filesWith("/cfg"), testing::ElementsAre(system, "/cfg/lettertrail/installation.json"));
    // Unset, empty and relative values all lead to `.config` in the home folder. The cast gives
    // the list a single element type, which a bare `nullptr` beside the strings would prevent.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative"})
        EXPECT_THAT(filesWith(ignored), testing::ElementsAre(system, home / ".config/lettertrail/installation.json"));
    // Tests that run later in this process would see the change. A variable that was unset is
    // removed again, not left empty.
    saved ? setenv("XDG_CONFIG_HOME", kept.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace lt
