/*
 * Turns lines of text into calls on the driver and prints a JSON reply to each. `serveCommands`
 * splits off the name, and `answer` finds it in the table and runs its function with a Call that
 * carries the argument and the reply to fill in. A Refusal becomes an error reply and the loop
 * goes on, whereas other exceptions pass through and end it.
 */
#include "driver/commands.h"

#include "base/json.h"
#include "base/unicode.h"
#include "device/pictures/png_picture.h"
#include "driver/command_lines.h"
#include "driver/driver.h"
#include "driver/puppet/screen_reader.h"
#include "model/core_controller.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace lt {
namespace {

/// One command being carried out.
struct Call {
    Driver& driver;
    std::string argument; ///< the rest of the line
    json::Value& reply;

    /// With a `count`, there must be exactly that many.
    template <class Number>
    std::vector<Number> numbers(std::optional<size_t> count = {}) const {
        // The added space makes an unfinished last word such as "-" fail before the end of the
        // stream, so that the check below notices it.
        std::istringstream words(argument + " ");
        std::vector<Number> all(std::istream_iterator<Number>{words}, {});
        // Reading stops at the first word that is no number: "1 x 2" stops at "x", short of the
        // end. Without a `count` the size is compared with itself, so even an empty list passes.
        if (!words.eof() || all.size() != count.value_or(all.size()))
            throw Refusal("wrong numbers: \"" + argument + "\"");
        return all;
    }

    // Flips y, since the scene counts from the bottom: on a screen 320 high, y 80 becomes 240.
    Vec2 position() const {
        const auto xy = numbers<float>(2);
        return {xy[0], scene().screenSize().y - xy[1]};
    }
};

void pressKey(const Call& call) {
    static const std::map<std::string, Key> keys{
        {"enter", Key::enter}, {"backspace", Key::backspace}, {"back", Key::back}};
    const auto key = keys.find(trimmed(call.argument));
    if (key == keys.end())
        throw Refusal("the keys are enter, backspace and back");
    call.driver.puppet.key(key->second);
}

void tellGame(const Call& call) {
    // Indexing creates the member as null, so the reply has "game" even when there is nothing to
    // write.
    json::Value& record = call.reply["game"];
    if (CoreController::Instance && !CoreController::Instance->game.composedWordlist.empty())
        json::writeAny(record, CoreController::Instance->game);
}

void takeShot(const Call& call) {
    Bitmap picture = call.driver.camera.shoot();
    try {
        writePng(std::move(picture), trimmed(call.argument));
    } catch (const std::runtime_error& error) {
        throw Refusal(error.what());
    }
}

void resize(const Call& call) {
    const auto sides = call.numbers<float>(2);
    // "360 640" is checked as "360x640"; the count above has already ensured two numbers.
    if (!parseScreenSize(replaceAll(trimmed(call.argument), " ", "x")))
        throw Refusal("no screen has that size");
    call.driver.puppet.frame([&] { scene().resize({sides[0], sides[1]}); });
}

void setPaused(const Call& call, bool paused) {
    call.driver.puppet.frame([paused] {
        scene().focused(!paused);
        scene().paused(paused);
    });
}

// The argument of "type" stays untrimmed, so its outer spaces are typed too. "quit" needs its
// empty entry to be answered with ok; the loop in `serveCommands` ends by the name.
const std::map<std::string, void (*)(const Call&)> commands{
    {"wait", [](const Call& call) { call.driver.puppet.wait(call.numbers<double>(1)[0]); }},
    {"tap", [](const Call& call) { call.driver.puppet.tap(trimmed(call.argument)); }},
    {"press", [](const Call& call) { call.driver.puppet.press(call.position()); }},
    {"move", [](const Call& call) { call.driver.puppet.move(call.position()); }},
    {"release", [](const Call& call) { call.driver.puppet.release(); }},
    {"trace", [](const Call& call) { call.driver.puppet.trace(call.numbers<int>()); }},
    {"type", [](const Call& call) { call.driver.puppet.type(call.argument); }},
    {"key", pressKey},
    {"screen", [](const Call& call) { json::writeAny(call.reply["items"], readScreen().items); }},
    {"game", tellGame},
    {"shot", takeShot},
    {"resize", resize},
    {"pause", [](const Call& call) { setPaused(call, true); }},
    {"resume", [](const Call& call) { setPaused(call, false); }},
    {"quit", [](const Call&) {}},
};

json::Value answer(Driver& driver, const std::string& name, const std::string& argument) {
    try {
        if (!commands.contains(name))
            throw Refusal("there is no command \"" + name + "\"");
        json::Value reply{{"ok", true}};
        commands.at(name)({driver, argument, reply});
        return reply;
    } catch (const Refusal& refusal) {
        // The message may quote bytes of the command that are not valid UTF-8.
        return {{"ok", false}, {"error", validUtf8(refusal.what())}};
    }
}

} // namespace

void serveCommands(Driver& driver, std::istream& input, std::ostream& output) {
    CommandLines lines(input, driver.puppet.realTime);
    const auto idle = [&driver] { driver.puppet.frame(); };
    // The name is tested before reading, so no line is taken after "quit".
    for (std::string line, name; name != "quit" && lines.next(line, idle);) {
        name = line.substr(0, line.find(' '));
        // For "tap Play" the argument starts at 4. For a bare "screen" the minimum gives 6, an
        // empty argument, where 7 would make `substr` throw.
        const json::Value reply = answer(driver, name, line.substr(std::min(name.size() + 1, line.size())));
        // `endl` flushes, so whoever waits for the reply gets it before sending the next command.
        output << reply.dump(-1, ' ', false, json::Value::error_handler_t::replace) << std::endl;
    }
    scene().quitting();
}

} // namespace lt
