#pragma once

#include "menus/menu_controller.h"
#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "scene_support/test_scene.h"
#include "screens/application.h"

#include <gmock/gmock.h>

namespace lt {

/// The whole game on its main menu, in English and past its first questions.
class Menus : public testing::Test, public TestDevices {
protected:
    Menus();

    /// Starts the game anew on what it has stored.
    void restart();
    void back();
    void choose(std::string_view dropdown, std::string_view option);
    /// Replaces the text of the input with that name.
    void enter(std::string_view input, std::string_view text);
    /// Of the topmost item with that name.
    std::string textOf(std::string_view name) const;
    /// From the main menu to the first turn of a game with the default settings. `kind` names the menu's button.
    void startGame(std::string_view kind = "Button_friend", int slot = 0);

    static MenuController& hub() { return *MenuController::Build(); }
    static CoreController& core() { return CoreController::CoreBuild(); }
    static ConfigSystem storedConfig();

private:
    std::optional<Application> _application;
};

} // namespace lt
