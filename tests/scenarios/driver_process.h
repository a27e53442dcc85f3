#pragma once

#include "driver/puppet/screen_item.h"
#include "model/game/game.h"
#include "support/child_process.h"

namespace lt {

struct DriverOptions {
    /// Give a folder to start again on what an earlier run saved; without one the run has its own.
    std::filesystem::path data;
    std::string locale = "en";
    int seed = 1;
    std::string now = "2026/03/14 12:00:00";
    std::string size = "720x1280";
    std::string settings = "{}"; ///< JSON that overrides installation.json
    bool browser = true;
    /// The game runs by itself on the wall clock, between the commands too, and its requests take real time.
    bool realTime = false;
};

/// The real game in `lettertrail-driver`. A command that fails throws, with the screen and the log in the message,
/// and so ends the test. At the end the game must quit cleanly, which under the sanitizers means without a leak.
class DriverProcess {
public:
    explicit DriverProcess(const DriverOptions& options = {});
    ~DriverProcess();

    void wait(double seconds);
    /// A control's node name or text.
    void tap(const std::string& what) { command("tap " + what); }
    void trace(const std::vector<int>& cells);
    void type(const std::string& text) { command("type " + text); }
    /// "enter", "backspace" or "back"
    void key(const std::string& name) { command("key " + name); }
    void shot(const std::filesystem::path& file) { command("shot " + file.string()); }
    /// Lets time pass until the text is in sight; throws when it is not after that many seconds.
    void waitFor(const std::string& text, double seconds = 10);

    Screen screen();
    /// Whether a text that the player can see contains this one.
    bool sees(const std::string& text) { return screen().shows(text); }
    /// Empty when there is no game.
    Game game();
    /// All of it so far. Clips appear as "sound Sounds/button" or "muted ...", web addresses as "open https://...".
    std::string log() const { return _process.errors(); }

    /// Any line of tests/driver/commands.h. Gives the reply.
    std::string command(const std::string& line);
    /// The same for a command that may fail: gives its error, or an empty text.
    std::string attempt(const std::string& line);

    /// Does not wait for the reply; only `kill` may follow.
    void send(const std::string& line) { _process.writeLine(line); }

    void quit();
    /// Ends the game without warning, as a power cut would.
    void kill();

private:
    std::string exchange(const std::string& line);
    [[noreturn]] void fail(const std::string& why);

    TempFolder _folder;
    ChildProcess _process;
    bool _ended = false;
};

} // namespace lt
