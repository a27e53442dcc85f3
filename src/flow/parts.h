#pragma once

#include "board/field/field.h"
#include "flow/actions/action_gui_button.h"
#include "flow/history/gui_composed_word_list.h"
#include "flow/players/gui_players_controller.h"
#include "flow/screen/gui_controller.h"
#include "flow/screen/gui_top_bar_layer_controller.h"
#include "menus/menu_controller.h"

// For the sources of this folder, whose components all work on each other: short names for the scene's single parts.
namespace lt::parts {

inline Field& board() {
    return *Field::Instance;
}
inline GUITopBarLayerController& topBar() {
    return *GUIController::Instance->gUITopBarLayerController;
}
inline GUIPlayersController& strip() {
    return *GUIPlayersController::Instance;
}
inline GUIComposedWordList& history() {
    return *GUIComposedWordList::Instance;
}
inline ActionGUIButton& buttonBar() {
    return *ActionGUIButton::Instance;
}
inline MenuController& menus() {
    return *MenuController::Instance;
}

inline Game& game() {
    return CoreController::CoreBuild().game;
}
inline Player& turnPlayer() {
    return CoreController::CoreBuild().playersController.GetTurnPlayer();
}
inline bool gameIs(GameType type) {
    return game().gameSettings.gametype == type;
}

/// Whether this device is logged in as that player.
bool isLocalOnline(const Player& player);
/// Null when the user has no seat in the current game.
Player* localOnlinePlayer();
/// `text` is rich text.
void toast(const std::string& text, Color color = ColorController::Popup1);

} // namespace lt::parts
