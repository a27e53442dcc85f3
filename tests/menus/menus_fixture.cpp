/*
 * Runs the whole application for the menu tests, from a set time and with a first-start setting
 * already stored. The helpers act through taps, keys and the text on the screen, while
 * storedConfig reads the stored record itself. restart builds a new application on the same
 * devices, so only what was stored carries over.
 */
#include "menus/menus_fixture.h"

#include "engine/controls/text_input.h"
#include "model/storage/stored_record.h"

namespace lt {

Menus::Menus() {
    setNow("2026/03/14 12:00:00");
    preferences().setInt("firstconfig0", 1);
    restart();
}

void Menus::restart() {
    // The old application goes first, so two never share the devices.
    _application.reset();
    _application.emplace(devices(), Scene::referenceSize);
    wait(0.5);
}

void Menus::back() {
    key(Key::back);
    wait(0.5);
}

void Menus::choose(std::string_view dropdown, std::string_view option) {
    tap(dropdown);
    tap(option);
}

void Menus::enter(std::string_view input, std::string_view text) {
    tap(input);
    // Backspace removes what stands before the cursor, so the cursor has to be at the end.
    key(Key::end);
    while (!scene().input().focus()->text().empty())
        key(Key::backspace);
    type(text);
    key(Key::enter);
    wait(0.5);
}

std::string Menus::textOf(std::string_view name) const {
    // Kept in a variable because the item found belongs to it.
    const Screen shown = screen();
    const ScreenItem* item = shown.find(name);
    return item ? item->text : "(absent)";
}

void Menus::startGame(std::string_view kind, int slot) {
    tap(kind);
    tap("slot" + std::to_string(slot));
    tap("ButtonStartGame");
    // Only a game with a cover has this button.
    if (screen().find("Button_ready"))
        tap("Button_ready");
}

ConfigSystem Menus::storedConfig() {
    return loadRecord<ConfigSystem>("configsystem").value();
}

} // namespace lt
