/*
 * Drives the menu that opens over a running game. Each opening binds the controls again from the
 * stored configuration and the present board, then switches the board's layers to match. Turn
 * actions are passed on to ActionGUIButton and close the menu; toggles and the marker list store
 * the new value first and then update the board. Leaving asks first, then stops the game before
 * another menu is shown.
 */
#include "menus/menu_mini_config.h"

#include "board/field/field.h"
#include "flow/actions/action_gui_button.h"
#include "flow/history/gui_composed_word_list.h"
#include "flow/turns/game_controller.h"
#include "menus/menu_controller.h"
#include "menus/menu_game_settings.h"
#include "menus/settings/menu_config_system.h"
#include "menus/settings/setting_changes.h"
#include "text/localization_text.h"
#include "ui/dialogs/ask_panel.h"

#include "ui/widgets/my_dropdown.h"

namespace lt {
namespace {

// Taken from the running game, not from the settings chosen in the main menu, which are a separate
// record.
GameType currentGameType() {
    return CoreController::CoreBuild().game.gameSettings.gametype;
}

} // namespace

void MenuMiniConfig::ActionShowPanel() {
    MonoPanel::ActionShowPanel();
    SetConfig();
}

void MenuMiniConfig::SetConfig() {
    SetButton(Button_exittomainmenu, [this] { ActionExit(); });
    SetButton(Button_skipturn, [this] { ActionSkipTurn(); });
    SetButton(button_cancelturn, [this] { ActionCancelWord(); });
    SetButton(Button_history, [this] { ActionHistory(); });
    SetButton(button_playagain, [this] { ActionPlayAgain(); });

    const ConfigSystem& config = configuration();
    SetToggle(
        ToggleTypeInsert, [this](bool on) { ActionSetTypeInsert(on); }, config.typeinsertcell);
    SetToggle(
        ToggleBgField, [this](bool on) { ActionSetBgField(on); }, config.bgfield);
    SetToggle(
        ToggleLines, [this](bool on) { ActionSetLineField(on); }, config.drawline);
    bindMarkers();

    // The robot's level can be chosen in a single game; friends and online games switch the choice
    // off, and the tutorial leaves it as it was.
    if (currentGameType() != GameType::tutorial)
        menuController->menuConfigSystem->SetActiveSelectLevelRobot(currentGameType() == GameType::single);
    // The handlers are called directly so that the board's layers match the configuration even if
    // no toggle is touched.
    ActionSetBgField(config.bgfield);
    ActionSetTypeInsert(config.typeinsertcell);
}

void MenuMiniConfig::bindMarkers() {
    const Field& field = *Field::Build();
    std::vector<DropdownOption> styles;
    // Captions count from 1 while the handler gets an index from 0: the third marker reads "3" and
    // arrives as 2. The options keep the field's order, which the index relies on.
    for (const auto& marker : field.currentmarkerslist)
        styles.push_back({std::to_string(styles.size() + 1), marker->emblem, marker->GetPatchColor()});
    SetDropDown(
        SelectMarker->tMP_Dropdown, [this](int index) { ActionSelectMarker(index); }, std::move(styles),
        field.currentMarkerIndex());
}

void MenuMiniConfig::ActionExit() {
    AskPanel::Build()->MakeAskPanel({.title = LocalizationText::index8_1(),
                                     .answers = {LocalizationText::index2()},
                                     .cancelCaption = LocalizationText::index1(),
                                     .canceledBG = true,
                                     .response = [this](int) { leaveGame(); }});
}

void MenuMiniConfig::leaveGame() {
    // Read before StopGame, so that the choice of menu below does not depend on what stopping
    // leaves in the game.
    const bool online = currentGameType() == GameType::online;
    GameController::Build()->StopGame();
    ActionForceHidePanel();
    // Either move also cancels a result table that is yet to open.
    if (online)
        menuController->ShowMenuOnline();
    else
        menuController->ShowMenuMain();
}

void MenuMiniConfig::ActionSkipTurn() {
    ActionGUIButton::Build()->ActionSkipTurn();
    ActionHidePanel();
}

void MenuMiniConfig::ActionCancelWord() {
    ActionGUIButton::Build()->ActionCancelTurn();
    ActionHidePanel();
}

void MenuMiniConfig::ActionHistory() {
    ActionGUIButton::Build()->ShowHistory();
    ActionHidePanel();
}

// Opens the game settings and leaves this menu as it is; the running game is not stopped here.
void MenuMiniConfig::ActionPlayAgain() {
    menuController->menuGameSettings->ActionShowPanel();
}

void MenuMiniConfig::ActionSetTypeInsert(bool on) {
    storeSetting(&ConfigSystem::typeinsertcell, on);
    Field::Build()->MarkEmptyLayer->setActive(on);
}

void MenuMiniConfig::ActionSetBgField(bool on) {
    storeSetting(&ConfigSystem::bgfield, on);
    Field::Build()->BackGroundField->node().setActive(on);
    recolorBoard();
}

void MenuMiniConfig::ActionSetLineField(bool on) {
    storeSetting(&ConfigSystem::drawline, on);
    Field::Build()->UpdateLine();
}

void MenuMiniConfig::ActionSelectMarker(int index) {
    // Diagonal and plain boards keep separate marker choices. Picking index 2 on a diagonal board
    // changes selectmarkerdiagonal and leaves the other setting alone.
    storeSetting(Field::Build()->diagonal ? &ConfigSystem::selectmarkerdiagonal : &ConfigSystem::selectmarkernodiagonal,
                 index);
    GUIComposedWordList::Build()->showLastWord();
}

} // namespace lt
