#pragma once

#include "model/core_controller.h"
#include "ui/panels/mono_panel.h"

namespace lt {

class MenuController;

/// The first screen, and the keeper of the chosen game type.
class MenuMain : public MonoPanel {
public:
    Ref<MenuController> menuController;
    Ref<Button> Button_config;
    Ref<Button> Button_shop;
    Ref<Button> Button_fortuna;
    Ref<Button> Button_localscorefriends;
    Ref<Button> Button_localscoresingle;
    Ref<Button> Button_onlinescore;
    Ref<Button> Button_single;
    Ref<Button> Button_friend;
    Ref<Button> Button_online;
    /// The type and language last chosen. The record is the model's, where it selects the save slots.
    GameSettings& gameSettings = CoreController::CoreBuild().chosenSettings;
    /// Unlike `gameSettings`, it is `none` again after every return to the main menu.
    GameType _gameType = GameType::none;
    bool firststart = true;

    void ActionButtonGameType(GameType type);

protected:
    void awake() override;

private:
    void followLanguage();
};

} // namespace lt
