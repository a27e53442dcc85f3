/*
 * Assembles the whole scene under the canvas: services first, then the menu hub with its panels,
 * then questions, toasts and the advertising layer, and the settings last. The hub's fields hold
 * the panels, and later steps reach them through it, so the order of calls matters. One
 * SharedControls is lent to the screens that repeat a setting and is then handed over to the
 * settings screen.
 */
#include "screens/scene.h"

#include "board/keyboard/alpha_controller.h"
#include "coins/shop/menu_shop.h"
#include "coins/wheel/panel_fortuna.h"
#include "flow/screen/block_timer_panel.h"
#include "flow/screen/gui_controller.h"
#include "menus/info/panel_eula_pp.h"
#include "menus/info/panel_word_info.h"
#include "menus/menu_controller.h"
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
#include "screens/coins/coin_screens.h"
#include "screens/common/common.h"
#include "screens/game/game_screen.h"
#include "screens/menus/menu_screens.h"
#include "screens/menus/shared_controls.h"
#include "screens/online/online_screens.h"

namespace lt {
namespace {

/// Bottom first.
void buildPanels(MenuController& hub, Node& services, SharedControls& shared) {
    Node& layers = *hub.Panel;
    hub.menuGameLayer = style::panel<MenuGameLayer>(layers, "menuGameLayer");
    // The game screen is built inside the layer's own Panel, so the layer has to exist first.
    hub.gUIController = gameScreen(*hub.menuGameLayer->Panel, services);
    hub.menuMain = mainMenuScreen(layers);
    hub.menuOnline = lobbyScreen(layers);
    hub.menuSlotSave = slotsScreen(layers);
    hub.menuScores = scoresScreen(layers);
    hub.menuMiniConfig = gameMenuScreen(layers, shared);
    hub.menuGameSettings = newGameScreen(layers, shared);
    hub.menuOnlineLogin = loginScreen(layers);
    hub.popupMessageChat = chatScreen(layers);
    hub.menuShop = shopScreen(layers);
    hub.panelFortuna = wheelScreen(layers);
    hub.panelEULA_PP = legalScreen(layers);
    hub.panelWordInfo = style::panel<PanelWordInfo>(layers, "panelWordInfo");
    // The keyboard lies over the panels made before it, yet its controller belongs to the game
    // screen, which must already be set.
    hub.gUIController->alphaController = keyboardLayer(layers, *hub.gUIController);
    hub.blockTimerPanel = blockTimerScreen(layers);
}

// Follows all six fields, so it can run only once the settings screen exists too.
void introduce(MenuController& hub) {
    hub.menuMain->menuController = hub;
    hub.menuSlotSave->menuController = hub;
    hub.menuMiniConfig->menuController = hub;
    hub.menuGameSettings->menuController = hub;
    hub.menuConfigSystem->menuController = hub;
    hub.panelFortuna->menuController = hub;
}

} // namespace

void buildScene(Node& canvas) {
    buildServices(canvas);
    Node& services = canvas.addChild("controllers");
    onlineClient(services);

    auto& hub = style::panel<MenuController>(canvas, "menuController");
    // Lives only until the settings screen takes it by move; a control added to it after that
    // would not reach the settings.
    SharedControls shared;
    buildPanels(hub, services, shared);
    buildQuestions(canvas);
    buildToasts(canvas, *hub.menuGameLayer->Panel);
    advertisingLayer(canvas);

    // The settings start the application, which hides the panels. Being added last, they do so after every other
    // start hook has run.
    hub.menuConfigSystem = settingsScreen(*hub.Panel, std::move(shared));
    // Created last, the settings would cover every other panel. This puts them directly over the
    // new game menu and under the login: if that menu is at 6, the settings take 7 and the login
    // moves from 7 to 8.
    hub.menuConfigSystem->node().setSiblingIndex(hub.menuGameSettings->node().siblingIndex() + 1);
    introduce(hub);
}

} // namespace lt
