/*
 * Moves between the main menu, the lobby and the game screen by showing and hiding the panels it
 * refers to. A move first clears what lies over these places through HideAnyPanels, then switches
 * the places themselves. The moves to the main menu and to the lobby also schedule a release of
 * spare resources for when the fades are over.
 */
#include "menus/menu_controller.h"

#include "board/keyboard/alpha_controller.h"
#include "coins/shop/menu_shop.h"
#include "coins/wheel/panel_fortuna.h"
#include "engine/scene/scene.h"
#include "flow/screen/block_timer_panel.h"
#include "flow/screen/gui_controller.h"
#include "menus/info/panel_eula_pp.h"
#include "menus/info/panel_word_info.h"
#include "menus/menu_game_layer.h"
#include "menus/menu_game_settings.h"
#include "menus/menu_main.h"
#include "menus/menu_mini_config.h"
#include "menus/menu_slot_save.h"
#include "menus/scores/menu_scores.h"
#include "menus/settings/menu_config_system.h"
#include "online/chat/popup_message_chat.h"
#include "online/lobby/menu_online.h"
#include "online/login/menu_online_login.h"
#include "ui/dialogs/ask_panel.h"

namespace lt {

void MenuController::awake() {
    MonoPanel::awake();
    Instance = this;
}

// Shared by HideAnyPanels, which lets these fade, and WaitStart, which hides them at once; an
// overlay added here is covered by both.
std::vector<MonoPanel*> MenuController::fadingOverlays() const {
    return {&*menuGameSettings, &*menuScores,       &*panelFortuna,   &*panelWordInfo,   &*popupMessageChat,
            &*menuShop,         &*menuConfigSystem, &*menuMiniConfig, &*menuOnlineLogin, &*menuSlotSave};
}

void MenuController::HideAnyPanels() {
    AskPanel::Build()->DestroyAllAsk();
    menuScores->StopDelay();
    for (MonoPanel* overlay : fadingOverlays())
        overlay->ActionHidePanel();
    panelEULA_PP->ActionForceHidePanel();
    blockTimerPanel->ActionForceHidePanel();
    gUIController->alphaController->ActionForceHidePanel();
}

void MenuController::ShowMenuMain() {
    HideAnyPanels();
    menuGameLayer->ActionForceHidePanel();
    menuOnline->ActionForceHidePanel();
    // Hidden first, so that the menu is shown from its hidden state even when it was already open,
    // as it is under the lobby.
    menuMain->ActionForceHidePanel();
    menuMain->ActionShowPanel();
    menuMain->_gameType = GameType::none;
    CoreController::CoreBuild().game = {};
    releaseSpareOnceSettled();
}

void MenuController::ShowMenuOnline() {
    HideAnyPanels();
    menuGameLayer->ActionForceHidePanel();
    menuMain->ActionShowPanel();
    menuOnline->ActionShowPanel();
    releaseSpareOnceSettled();
}

void MenuController::ShowGameLayer() {
    HideAnyPanels();
    menuMain->ActionHidePanel();
    menuOnline->ActionHidePanel();
    menuGameLayer->ActionShowPanel();
}

void MenuController::releaseSpareOnceSettled() {
    // Until the fades are over, a frame may still draw some of what is leaving, or not yet all of what comes.
    constexpr double settled = 2 * MonoPanel::transitionSeconds;
    // Another such move within the delay starts it again, so one release is pending at a time and
    // it waits for the later fades.
    cancelInvoke("releaseSpare");
    invoke("releaseSpare", settled, [] { scene().releaseSpare(); });
}

// MenuMain calls this at its first language event. The overlays need the loop here because
// HideAnyPanels, which ShowMenuMain calls, would let them fade out in view.
void MenuController::WaitStart() {
    ActionShowPanel();
    // The move to the main menu hides all the others at once by itself.
    for (MonoPanel* overlay : fadingOverlays())
        overlay->ActionForceHidePanel();
    ShowMenuMain();
}

} // namespace lt
