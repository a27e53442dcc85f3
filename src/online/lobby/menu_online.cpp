/*
 * Runs the lobby's entry, account and failure handling. Showing the panel resets it and asks
 * NetController to enter; the status codes that come back reach NetActionReceive, which picks the
 * next screen or message. PreConnectHideItems puts the panel into its waiting state and
 * PostConnectShowItems ends that, so both ways of entering call them in this order. isregistered,
 * set by ConnectReadyItems, decides what the account button does.
 */
#include "online/lobby/menu_online.h"

#include "base/local_server_trouble.h"
#include "base/log.h"
#include "engine/devices/devices.h"
#include "engine/devices/platform.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "flow/players/gui_avatar.h"
#include "flow/players/gui_player.h"
#include "flow/players/gui_players_controller.h"
#include "flow/turns/game_controller.h"
#include "menus/menu_controller.h"
#include "menus/menu_game_layer.h"
#include "menus/menu_game_settings.h"
#include "menus/scores/menu_score_item.h"
#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "online/chat/popup_message_chat.h"
#include "online/client/net_controller.h"
#include "online/lobby/button_selector.h"
#include "online/login/menu_online_login.h"
#include "online/transport/status.h"
#include "text/localization_text.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/dialogs/web_page.h"
#include "ui/messages/popup_message.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/waiter.h"

namespace lt {
namespace {

using Texts = LocalizationText;

MenuOnlineLogin& loginPanel() {
    return *MenuController::Build()->menuOnlineLogin;
}

void showMessage(const std::string& text) {
    AskPanel::Build()->MakeAskPanel(text, Texts::index2_5(), true);
}

} // namespace

void MenuOnline::awake() {
    MonoPanel::awake();
    Instance = this;
}

// From here on the controller's events drive the lobby: codes, lists and waiting rooms come from
// the network, unread marks from the chat.
void MenuOnline::start() {
    listen(NetController::NetActionReceive, [this](std::string_view code) { NetActionReceive(code); });
    listen(NetController::NetActionLobbyList, [this](const auto& lobby) { NetActionLobbyList(lobby); });
    listen(NetController::NetActionOnLobbyWait, [this](const auto& table) { NetActionOnLobbyWait(table); });
    listen(PopupMessageChat::IndicatorMessage,
           [this](bool unread, const Player& player) { IndicatorMessage(unread, player); });
}

void MenuOnline::ActionShowPanel() {
    MonoPanel::ActionShowPanel();
    MenuController::Build()->menuGameSettings->SetConfig();
    SetConfig();
    PreConnectHideItems();
    // Comes last, because the answer changes the very items that the calls above reset.
    NetController::Build()->ActionTryEnter();
}

void MenuOnline::ActionBack() {
    NetController::Build()->ButtonLoginClose();
    MenuController::Build()->ShowMenuMain();
}

void MenuOnline::SetConfig() {
    SetButton(MakeGame, ActionMakeGame);
    SetButton(button_menuaccount, [this] { ButtonMenuAccount(); });
    SetToggle(
        OnlyFriend, [this](bool on) { ActionOnlyFriends(on); }, coreSettingsController.gameSetSettings.onlyfriends);
    sign->setText((isregistered ? Texts::index40_11() : Texts::noFreeGames()));
    // Until the server has answered, the last visit's tables are stale and nothing is known of this one's.
    sign->node().setActive(false);
    ClearList();
    // The tap handler ignores its index, since the selector has already stored the choice and only
    // the list has to be fetched anew.
    buttonSelector->MakeButtons(buttonsInRow, [this](int) { awaitNewList(); });
}

// Returns the panel to a player not yet known: no account items, an empty avatar and no place or
// level. It also clears isregistered through ConnectReadyItems, so a registered entry has to set
// it afterwards.
void MenuOnline::PreConnectHideItems() {
    ConnectReadyItems(false);
    MakeGame->node().setActive(false);
    localitem->node().setActive(false);
    localitem->Place->setText("");
    localitem->Result->setEnabled(false);
    localitem->Info->setText(Texts::index40_17());
    localitem->BG->setColor(ColorController::CabinetNormal);

    GUIPlayer& badge = *localitem->gUIPlayer;
    showOwnAvatar(GUIPlayersController::Build()->emptyicon);
    badge.avatar->marker->node().setActive(false);
    localitem->hideGameScore();
    badge.SetSkip(0);
    badge.SetLevel("");
    badge.BlockButton();
    badge.pname->setText(escapeRichText(NetController::Build()->localplayer.playername));

    GroupeLoginWaiter->ActionShowPanel();
    TableListWaiter->ActionShowPanel();
    // Statistics of the account used before must not appear under the next one.
    fullplayerStatistics.clear();
}

// The account button itself stays in place for guests, who reach the login panel through it; only
// its background follows the registration.
void MenuOnline::ConnectReadyItems(bool registered) {
    isregistered = registered;
    button_menuaccount->node().get<button_menu>()->BG->node().setActive(registered);
    OnlyFriend->node().setActive(registered);
}

// Hides the login waiter only. TableListWaiter keeps turning, as being logged in does not yet
// bring a list of tables.
void MenuOnline::PostConnectShowItems() {
    const DataLogin& me = NetController::Build()->localplayer;
    MakeGame->node().setActive(true);
    localitem->node().setActive(true);
    GroupeLoginWaiter->ActionHidePanel();
    localitem->gUIPlayer->pname->setText(escapeRichText(me.playername));

    // An account marked for deletion can still play. Its row changes colour and shows daystodel,
    // and two popups follow, the first repeating the text of the row.
    const bool beingDeleted = me.isdelete == 1;
    localitem->BG->setColor(beingDeleted ? ColorController::CabinetDelete : ColorController::CabinetNormal);
    localitem->Place->setText(beingDeleted ? Texts::index50_10(me.daystodel) : "");
    if (beingDeleted)
        for (const std::string& text : {Texts::index50_10(me.daystodel), Texts::index50_10_1()})
            PopupMessage::Build()->SetTextFast(text, ColorController::Popup4);
}

// Each code leads to at most one branch. A code without one is only logged and ends the login
// waiter, except attemptFailed, which leaves the waiter on.
void MenuOnline::NetActionReceive(std::string_view code) {
    logLine(code);
    // A failed attempt is followed by another after a pause, and the player is still waiting for it.
    if (code != status::attemptFailed)
        loginPanel().WaiterLogin->setActive(false);

    if (code == status::loggedIn) {
        enterRegistered();
    } else if (code == status::guest) {
        // With the login panel open, a guest answer means that the name or password was not
        // accepted, so it is explained and counted. With the panel closed it is an ordinary entry
        // without an account.
        if (loginPanel().Panel->activeSelf()) {
            showMessage(Texts::index45());
            loginPanel().countWrongLogin();
        }
        enterAsGuest();
    } else if (code == status::playingElsewhere) {
        // The account is in use somewhere else, so after the message the player goes on as a
        // guest.
        showMessage(Texts::index46_2());
        enterAsGuest();
    } else if (code == status::registrationMailed || code == status::resetMailed) {
        const std::string& outbox = NetController::Build()->mailOutbox;
        showMessage(outbox.empty() ? Texts::index46_0() : Texts::mailInOutbox(outbox));
    } else if (code == status::alreadyRegistered) {
        showMessage(Texts::index46_2_2());
    } else if (code == status::notRegistered) {
        showMessage(Texts::index46_3());
    } else if (code == status::accountPageReady) {
        leaveForAccountPage();
    } else if (code == status::waiting) {
        ShowAwatingPlayers();
    } else if (code == status::tableBusy) {
        PopupMessage::Build()->SetTextFast(Texts::index86(), ColorController::Popup3);
    } else if (code == status::oldVersion) {
        showOldVersion();
    } else if (code == status::refused || code == status::barred || code == status::gaveUp ||
               code == status::handlerFailed) {
        // These four codes all end the visit, but only gaveUp is treated as a lost connection,
        // which changes the message.
        leaveAfterFailure(code == status::gaveUp);
    }
}

// ConnectReadyItems(true) has to follow PreConnectHideItems, which has just set the flag to false.
void MenuOnline::enterRegistered() {
    PreConnectHideItems();
    ConnectReadyItems(true);
    PostConnectShowItems();
    loginPanel().ActionHidePanel();

    const std::string netindex = NetController::Build()->localplayer.netindex;
    // The avatar arrives later, when another account may have logged in. The netindex captured
    // here is compared with the current one, so a late picture is dropped; an empty one leaves the
    // blank icon.
    NetController::Build()->GetNetAvatar(netindex, whileAlive(*this, [this, netindex](const Sprite& avatar) {
                                             if (avatar && netindex == NetController::Build()->localplayer.netindex)
                                                 showOwnAvatar(avatar);
                                         }));
    fetchOwnStatistics();
}

void MenuOnline::enterAsGuest() {
    PreConnectHideItems();
    PostConnectShowItems();
}

// The own picture is shown twice, in the player's row and on the account button, and both must
// change together.
void MenuOnline::showOwnAvatar(const Sprite& avatar) {
    localitem->gUIPlayer->avatar->SetAvatarIcon(avatar, true);
    button_menuaccount->node().get<button_menu>()->BGLogo->setSprite(avatar);
}

// Asks for two scores per board side, plain first and then diagonal. The reply carries no names
// and is matched by position, so the captured list must keep the order in which it was sent.
void MenuOnline::fetchOwnStatistics() {
    std::vector<std::string> names;
    for (const int side : CoreSetSettingsController::fieldssizelist)
        for (const bool diagonal : {false, true})
            names.push_back(CoreScoreController::SetOnlineScoreName(
                {side, side}, CoreConfigController::SystemLanguageForTypeGame(), diagonal));

    NetController::Build()->GetScore(NetController::Build()->localplayer.netindex, names,
                                     whileAlive(*this, [this, names](const ResponseScore<>& reply) {
                                         // A shorter reply fills only the first names: with 20
                                         // asked and 18 answered, the last two get no entry.
                                         for (size_t i = 0; i < std::min(names.size(), reply.scoreslist.size()); ++i)
                                             fullplayerStatistics[names[i]] = reply.scoreslist[i];
                                     }));
}

void MenuOnline::leaveForAccountPage() {
    GroupeLoginWaiter->ActionShowPanel();
    TableListWaiter->ActionShowPanel();
    // The address is fetched before ActionBack closes the login.
    const std::string page = NetController::Build()->GetCabinetURL();
    // The main menu closes every question, and with it the message of a device without a browser.
    ActionBack();
    openWebPage(page);
}

// No list will follow for this version, so both waiters stop and the sign takes the place of the
// tables.
void MenuOnline::showOldVersion() {
    GroupeLoginWaiter->ActionHidePanel();
    TableListWaiter->ActionHidePanel();
    ClearList();
    showSign(Texts::index40_11_1(NetController::Build()->netversion));
}

// Gathers what the message needs before it tears things down: inGame is read before the game stops
// and the menu changes, byAnother before the login closes. The message comes last, because showing
// the main menu closes open questions.
void MenuOnline::leaveAfterFailure(bool connectionLost) {
    // A game under way ends with the connection; left alone, its buttons and texts would outlive its record.
    const bool inGame = MenuController::Build()->menuGameLayer->Panel->activeSelf();
    if (inGame)
        GameController::Build()->StopGame();
    const bool byAnother = connectionLost && NetController::Build()->answeredByAnother();
    NetController::Build()->ButtonLoginClose();
    PopupMessage::Build()->SetTextFast(Texts::index43_0(), ColorController::Popup4);
    MenuController::Build()->ShowMenuMain();
    showMessage(failureMessage(connectionLost, byAnother, inGame));
}

/// What happened, and whether the game is over.
std::string MenuOnline::failureMessage(bool connectionLost, bool byAnother, bool inGame) {
    // The most specific cause wins: trouble with the local server, then an answer from something
    // else, then a connection lost in a game. What remains gets the general text, with a second
    // line if the connection was lost. A refusal during a game thus gives index46_1 followed by
    // gameIsOver.
    std::string what;
    if (const LocalServerTrouble trouble = localServerTrouble(); connectionLost && trouble != LocalServerTrouble::none)
        what = Texts::localServerTrouble(trouble);
    else if (byAnother)
        what = Texts::answeredByNetwork();
    else if (connectionLost && inGame)
        what = Texts::connectionLost();
    else
        what = Texts::index46_1() + (connectionLost ? "\n" + Texts::index46_1_1() : "");
    return inGame ? what + "\n" + Texts::gameIsOver() : what;
}

void MenuOnline::ButtonMenuAccount() {
    if (!isregistered)
        return loginPanel().ShowLoginPanel();
    AskPanel::Build()->MakeAskPanel({.answers = {Texts::index50_7_1(), Texts::index50_7_1_0()},
                                     .cancelCaption = Texts::index1(),
                                     .canceledBG = true,
                                     .response = [this](int answer) {
                                         // The number is the position in answers above: 0 opens
                                         // the account page, 1 logs out. Reordering the captions
                                         // means changing this test.
                                         answer == 0 ? NetController::Build()->ActionTryCabinetLogin() : ActionLogout();
                                     }});
}

// The waiter stays until a later status code runs PostConnectShowItems or showOldVersion.
void MenuOnline::ActionLogout() {
    GroupeLoginWaiter->ActionShowPanel();
    NetController::Build()->ButtonLogout();
}

// Only writes the kind of connection to the log; nothing in the lobby depends on it.
void MenuOnline::NetworkCheck() {
    switch (devices().platform.reachability()) {
    case Platform::Reachability::none: return logLine("No Internet Access");
    case Platform::Reachability::carrier: return logLine("Connected via Carrier Data");
    case Platform::Reachability::localNetwork: return logLine("Connected via WiFi");
    }
}

} // namespace lt
