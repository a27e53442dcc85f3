/*
 * Starts the built programs as child processes under poor conditions and judges them by their exit
 * code, their error output and the files they leave. Where the game cannot start, it must end with
 * one line that names the cause; where it can, it must go on, log the trouble and stop with code 0
 * on a signal. Each test has its own temporary folder for data and settings. Before a signal is
 * sent, the tests wait for a file or a log line which shows that the program has come far enough.
 */
#include "base/files.h"
#include "base/unicode.h"
#include "support/child_process.h"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <regex>
#include <thread>

namespace lt {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

/// Starts the real programs as a player would, whose own settings name a server that does not answer, so that the
/// game starts none.
struct BadConditions : testing::Test {
    // The arguments are taken by value because the program's path is put in front of them. An
    // empty video leaves the bare name SDL_VIDEODRIVER in the list, without a value, as with
    // DISPLAY.
    ChildProcess start(const fs::path& program, Texts arguments, const std::string& video = "=offscreen") {
        fs::create_directories(folder / "config" / "lettertrail");
        std::ofstream(folder / "config" / "lettertrail" / "installation.json") << R"({"host": "http://127.0.0.1:9"})";
        arguments.insert(arguments.begin(), program);
        return ChildProcess(arguments, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER" + video, "ALSOFT_DRIVERS=wave",
                                        "DBUS_SESSION_BUS_ADDRESS=disabled:", "XDG_DATA_HOME=" + folder.string(),
                                        "XDG_CONFIG_HOME=" + (folder / "config").string()});
    }

    std::string file(const std::string& name, const std::string& content) {
        // The stream is a temporary that closes at the end of the statement, so the content is on
        // disk before the path is handed out. The folder of the file must exist already.
        std::ofstream(folder / name) << content;
        return folder / name;
    }

    static void expectOneLine(ChildProcess process, const std::string& cause) {
        EXPECT_THAT(process.exitCode(), testing::AnyOf(1, 2)) << cause;
        // MatchesRegex has to match the whole output, so a second line fails the test. The cause
        // is itself part of the pattern, and may hold wildcards such as "data folder .*plain".
        EXPECT_THAT(process.errors(), testing::MatchesRegex("lettertrail[^\n]*" + cause + "[^\n]*\n"));
    }

    // Declared before folder, which is initialised from it; members are initialised in this order.
    const TempFolder temporary;
    const fs::path folder = temporary.path();
    const fs::path game = programFolder() / "lettertrail";
    const fs::path driver = programFolder() / "lettertrail-driver";
};

TEST_F(BadConditions, EachEndsInOneLineThatNamesTheCause) {
    // 720 lacks a height and 0x99999 has no width. The data folder is placed below a regular file,
    // where no folder can be made.
    const std::pair<Texts, std::string> cases[]{
        {{"--frobnicate"}, "--frobnicate"},
        {{"--size", "720"}, "--size"},
        {{"--size", "0x99999"}, "--size"},
        {{"--data", file("plain", "") + "/data"}, "data folder .*plain"},
        {{"--settings", folder / "absent.json"}, "absent.json"},
    };
    for (const auto& [arguments, cause] : cases)
        expectOneLine(start(game, arguments), cause);
    expectOneLine(start(driver, {"--now", "noon"}), "--now");
}

TEST_F(BadConditions, NoDisplay) {
    if (fs::exists("/dev/dri"))
        GTEST_SKIP() << "the game might take over this machine's console";
    expectOneLine(start(game, {}, ""), "no display");
}

TEST_F(BadConditions, MissingAssets) {
    // Only the program is copied, so it finds no assets beside it.
    fs::copy(game, folder / "game");
    expectOneLine(start(folder / "game", {}), "assets/installation.json");
}

TEST_F(BadConditions, ADamagedStoreIsMovedAsideAndASignalQuitsCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // Otherwise the file left by the first signal's round would end the wait of the second
        // before its program had done anything.
        fs::remove(folder / "preferences.db.damaged");
        file("preferences.db", std::string(5000, 'x'));
        ChildProcess process = start(game, {"--data", folder, "--size", "180x320"});
        // Waits up to 60 seconds, 6000 times 10 milliseconds, for the store to be moved aside.
        for (int tries = 0; tries < 6000 && !fs::exists(folder / "preferences.db.damaged"); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        process.signal(signal);

        EXPECT_EQ(process.exitCode(), 0) << process.errors();
        EXPECT_EQ(readFile(folder / "preferences.db.damaged"), std::string(5000, 'x'));
    }
}

TEST_F(BadConditions, ASettingsFileThatCannotBeUsedIsNamedInTheLogAndTheGameGoesOn) {
    const fs::path data = folder / "data";
    // The places are line and column, counted from 1. In cut.json the second line has seven
    // characters, so the text breaks off at 2:8. In mode.json the key "mode" begins at column 21,
    // and in type.json "host" begins at column 2.
    const std::pair<std::string, std::string> cases[]{
        {file("cut.json", "{\n\"host\":"), "cut.json:2:8 cannot be read"},
        {file("list.json", "[]"), "list.json:1:1 cannot be read"},
        {file("type.json", R"({"host": 5})"), "type.json:1:2: \"host\" is left out"},
        {file("mode.json", R"({"ads": {"banner": {"mode": "On"}}})"), "mode.json:1:21: \"ads.banner.mode\""},
    };
    for (const auto& [settings, named] : cases) {
        ChildProcess process = start(game, {"--data", data, "--settings", settings, "--size", "180x320"});
        const auto log = [&data] { return readFile(data / "lettertrail.log").value_or(""); };
        // The dictionary loads once the scene runs.
        for (int tries = 0; tries < 6000 && !std::regex_search(log(), std::regex("словарь загружен|dictionary loaded"));
             ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        process.signal(SIGTERM);

        // Asked for first, so that the process has ended before its log is read.
        EXPECT_EQ(process.exitCode(), 0) << process.errors();
        EXPECT_THAT(log(), testing::HasSubstr(named));
        EXPECT_THAT(process.errors(), testing::HasSubstr(named));
        // A log left behind would hold the dictionary line already, and the next case would send
        // its signal too early.
        fs::remove(data / "lettertrail.log");
    }
}

TEST_F(BadConditions, TheTerminalShowsTheWarningsAndTheDataFolderKeepsTheWholeLog) {
    const fs::path data = folder / "data";
    // Counts the dictionary lines in the log, and gives 0 while there is no log yet.
    const auto dictionariesLoaded = [&data] {
        const std::string log = readFile(data / "lettertrail.log").value_or("");
        const std::regex loaded("словарь загружен|dictionary loaded");
        return static_cast<int>(
            std::distance(std::sregex_iterator(log.begin(), log.end(), loaded), std::sregex_iterator()));
    };
    fs::create_directories(data);
    for (const bool verbose : {false, true}) {
        // Damaged again in each round, since the game has moved the former file away.
        file("data/preferences.db", std::string(5000, 'x'));
        Texts arguments{"--data", data, "--size", "180x320"};
        if (verbose)
            arguments.emplace_back("--verbose");
        ChildProcess process = start(game, arguments);
        // The log is kept between the rounds, so the first waits for one dictionary line and the
        // second for two.
        for (int tries = 0; tries < 6000 && dictionariesLoaded() < 1 + verbose; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        process.signal(SIGTERM);

        EXPECT_EQ(process.exitCode(), 0);
        const std::string terminal = process.errors();
        EXPECT_THAT(terminal, testing::HasSubstr("preferences.db is damaged and was moved to"));
        // The warning reaches the terminal in both rounds, the dictionary line only with
        // --verbose.
        EXPECT_EQ(std::regex_search(terminal, std::regex("словарь загружен|dictionary loaded")), verbose) << terminal;
    }
    EXPECT_EQ(dictionariesLoaded(), 2);
    // Line by line: inside brackets a backslash is itself, so [^\n] refused any "n" of the random folder name.
    EXPECT_THAT(split(readFile(data / "lettertrail.log").value(), "\n"),
                testing::Contains(testing::ContainsRegex("[0-9:] warning: .*preferences.db is damaged")));
}

} // namespace
} // namespace lt
