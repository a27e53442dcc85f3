/*
 * Sends the buttons of the main menu to the panels they open. A game button first records its type
 * and language in `gameSettings`, which MenuGameSettings reads to pick its saved choices and to
 * build the game. The panel also follows changes of the language by preparing the dictionary
 * again.
 */
#include "menus/menu_main.h"

#include "coins/shop/menu_shop.h"
#include "coins/wheel/panel_fortuna.h"
#include "menus/menu_controller.h"
#include "menus/menu_game_settings.h"
#include "menus/menu_slot_save.h"
#include "menus/scores/menu_scores.h"
#include "menus/settings/menu_config_system.h"
#include "online/lobby/menu_online.h"

namespace lt {

// The handlers look up their panels when they are pressed, so the other panels need not be awake
// yet.
void MenuMain::awake() {
    MonoPanel::awake();
    listen(MenuConfigSystem::GlobalChangeLang, [this] { followLanguage(); });
    SetButton(Button_config, [this] { menuController->menuConfigSystem->ActionShowPanel(); });
    SetButton(Button_shop, [this] { menuController->menuShop->ActionShowPanel(); });
    SetButton(Button_fortuna, [this] { menuController->panelFortuna->ShowPanel(); });
    SetButton(Button_localscoresingle, [this] { menuController->menuScores->ShowLocalStatisticsSingle(); });
    SetButton(Button_localscorefriends, [this] { menuController->menuScores->ShowLocalStatisticsFriends(); });
    SetButton(Button_onlinescore, [this] { menuController->menuScores->ShowOnlineStatistics(); });
    SetButton(Button_single, [this] { ActionButtonGameType(GameType::single); });
    SetButton(Button_friend, [this] { ActionButtonGameType(GameType::friends); });
    SetButton(Button_online, [this] { ActionButtonGameType(GameType::online); });
}

void MenuMain::ActionButtonGameType(GameType type) {
    _gameType = type;
    gameSettings = {.gametype = type, .lang = CoreConfigController::SystemLanguageForTypeGame()};
    switch (type) {
    case GameType::single:
    case GameType::friends: menuController->menuSlotSave->ActionShowPanel(); break;
    case GameType::online: menuController->menuOnline->ActionShowPanel(); break;
    // Starts without showing the settings panel, so no choices are loaded for it;
    // Tutorial::SetSetting supplies the fixed ones.
    case GameType::tutorial: menuController->menuGameSettings->ActionStartGame(); break;
    case GameType::none: break;
    }
}

void MenuMain::followLanguage() {
    CoreController::CoreBuild().wordController.PrepareDict(configuration().userdict);
    // The flag is cleared as it is read, so a later change of language does not send the player
    // back to the main menu.
    if (std::exchange(firststart, false))
        menuController->WaitStart();
}

} // namespace lt
