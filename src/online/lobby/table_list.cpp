/*
 * Keeps the lobby's table list in step with the server's replies and acts on the player's choices
 * there. Each reply sets the size selector, then rows are matched to tables by game id and are
 * updated, destroyed or added, and last the empty sign and the local player's own row are
 * refreshed. Filters are applied only when a row is added, so a change of filter has to clear the
 * list first, as awaitNewList does. A table being waited on is shown by the same kind of row
 * inside a question panel.
 */
#include "base/log.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/label.h"
#include "flow/players/gui_player.h"
#include "flow/players/gui_players_controller.h"
#include "flow/turns/server_controller.h"
#include "menus/menu_controller.h"
#include "menus/menu_game_settings.h"
#include "menus/scores/menu_score_item.h"
#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "online/client/net_controller.h"
#include "online/lobby/button_selector.h"
#include "online/lobby/menu_online.h"
#include "online/lobby/menu_online_item.h"
#include "text/localization_text.h"
#include "ui/dialogs/ask_items.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/widgets/rating_star_controller.h"
#include "ui/widgets/waiter.h"

namespace lt {
namespace {

using Texts = LocalizationText;

} // namespace

// The lobby is taken by value because CheckList consumes it, erasing each table that already has a
// row. The selector therefore reads it first, the empty check counts the rows that result, and
// SetLocalItem comes last, so its Info text is the one that stays.
void MenuOnline::NetActionLobbyList(NetGamesListLobby lobby) {
    SetSelectorFieldSize(lobby);
    CheckList(lobby);
    CheckEmptyListOnline();
    SetLocalItem();
}

void MenuOnline::SetSelectorFieldSize(const NetGamesListLobby& lobby) {
    std::vector<bool> flags(size_t{2} * buttonsInRow);
    // Tables whose settings cannot be had raise no flag, and several tables of one size just raise
    // the same flag again.
    for (const NetTable::NetData& table : lobby.datalist)
        if (const auto settings = tableSettings(table))
            flags.at(ButtonSelector::XYToIndex({settings->fieldsize.x, settings->diagonal}, buttonsInRow)) = true;
    buttonSelector->SetButtonsFieldSize(flags);
}

void MenuOnline::SetFriendsInListTables(NetTable::NetData& table) {
    // The or keeps a mark that the record already carries; the lookup can only add one.
    for (DataLogin& player : table.playerslist)
        player.isFriend |= NetController::Build()->isFriends(player);
}

void MenuOnline::CheckList(NetGamesListLobby& lobby) {
    std::vector<NetTable::NetData>& tables = lobby.datalist;
    // Friends are marked before any row is made, because passesFilters looks at isFriend.
    std::ranges::for_each(tables, SetFriendsInListTables);
    // A row that stays keeps its place, so that it does not move from under a finger.
    for (Ref<MenuOnlineItem>& row : listitem) {
        const auto table = std::ranges::find(tables, row->id, [](const auto& listed) { return listed.config.game_id; });
        if (table == tables.end()) {
            // The row is only emptied here, and its place is erased after the loop, since erasing
            // inside it would break the iteration over listitem.
            destroyNode(row);
        } else {
            row->show(*table);
            // A table that found its row is taken out, so what remains after the loop is new. With
            // rows A and B and tables B and C, A is destroyed, B is updated and C is added below.
            tables.erase(table);
        }
    }
    std::erase(listitem, nullptr);
    for (const NetTable::NetData& table : tables)
        AddList(table);

    const float pitch = pref_item.size.y;
    // The exchange hands over the old y and steps on: with a pitch of 80 the rows sit at 0, -80
    // and -160. Rows below a destroyed one move up to close the gap.
    for (float y = 0; const auto& row : listitem)
        row->node().band(anchor::top, -std::exchange(y, y + pitch), pitch);
}

bool MenuOnline::passesFilters(const NetTable::NetData& table, const GameSettings& settings) const {
    // The stored choice waits for the next login with an account: a guest has no friends, nor the toggle.
    const bool forFriends =
        settings.onlyfriends || (isregistered && coreSettingsController.gameSetSettings.onlyfriends);
    // A friend at the table is demanded if either the table or the player's own switch asks for
    // it; size, diagonal and language must match in any case.
    return (!forFriends || std::ranges::any_of(table.playerslist, &DataLogin::isFriend)) &&
           settings.fieldsize.x == buttonSelector->currentSelectField &&
           settings.diagonal == (buttonSelector->currentSelectDiagonal == 1) &&
           settings.lang == CoreConfigController::SystemLanguageForTypeGame();
}

void MenuOnline::AddList(const NetTable::NetData& table) {
    const auto settings = tableSettings(table);
    if (!settings || !passesFilters(table, *settings))
        return;
    MenuOnlineItem& row = pref_item.instantiate(*scrollRect->content);
    row.id = table.config.game_id;
    row.show(table);
    // The tap handler captures the id and settings by value, as `table` refers into a reply that
    // is gone when the player taps.
    row.AddTapIcon([this, id = row.id, settings] { join(id, *settings); });
    listitem.emplace_back(row);
}

void MenuOnline::ClearList() {
    destroyNodes(listitem);
}

// Rows let in under the old filter would otherwise stay, as CheckList does not filter the ones it
// already has. The waiter remains until the next list arrives and CheckEmptyListOnline hides it.
void MenuOnline::awaitNewList() {
    ClearList();
    TableListWaiter->ActionShowPanel();
}

void MenuOnline::CheckEmptyListOnline() {
    constexpr float roomAtTheEnd = 100;
    TableListWaiter->ActionHidePanel();
    if (listitem.empty()) {
        showSign((isregistered ? Texts::index40_11() : Texts::noFreeGames()));
        localitem->Info->setText(Texts::index40_17());
    } else {
        sign->node().setActive(false);
        // Three rows of 80 give a content height of 340, the last 100 being free space under them.
        scrollRect->content->setHeight(static_cast<float>(listitem.size()) * pref_item.size.y + roomAtTheEnd);
    }
}

void MenuOnline::showSign(const std::string& text) {
    sign->setText(text);
    // The text has to be set by now, because the height is measured from it. The scroll content
    // then takes the same height, so that a long text can be scrolled.
    sign->node().setActive(true).setHeight(sign->preferredHeight());
    scrollRect->content->setHeight(sign->node().size().y);
}

void MenuOnline::SetLocalItem() {
    const int likes = NetController::Build()->localplayer.likerscount;
    localitem->gUIPlayer->LikersBG->setActive(likes > 0);
    localitem->gUIPlayer->Likercount->setText(std::to_string(likes));

    const int side = buttonSelector->currentSelectField;
    // Statistics are kept under a name built from the selected size, language and diagonal, so a
    // player may have them for one choice and none for another.
    const auto found = fullplayerStatistics.find(CoreScoreController::SetOnlineScoreName(
        {side, side}, CoreConfigController::SystemLanguageForTypeGame(), buttonSelector->currentSelectDiagonal == 1));
    // The end check must stand before the reads of found->second. A record whose field is below 1
    // is treated like a missing one.
    if (buttonSelector->selectionShown() && found != fullplayerStatistics.end() && found->second.field >= 1) {
        localitem->Info->setText(GUIPlayersController::Build()->GeneratePlayerStatistics(found->second));
        localitem->ratingstarcontroller->FillRating(found->second.rating);
    } else {
        localitem->Info->setText(buttonSelector->selectionShown() ? Texts::index40_17_1() : Texts::index40_17());
        localitem->ratingstarcontroller->FillRating(0);
    }
}

// The choice is stored before the list is cleared, since passesFilters reads it when the next
// tables come in.
void MenuOnline::ActionOnlyFriends(bool on) {
    coreSettingsController.gameSetSettings.onlyfriends = on;
    coreSettingsController.Save();
    awaitNewList();
}

void MenuOnline::ActionMakeGame() {
    MenuController::Build()->menuGameSettings->ActionShowPanel();
}

void MenuOnline::join(const std::string& game_id, const GameSettings& settings) {
    MenuController::Build()->menuGameSettings->InitializationGame(settings);
    ServerController::Build()->DropBeforRun();
    NetController::Build()->ButtonGameJoin(game_id);
    TableListWaiter->ActionShowPanel();
}

void MenuOnline::ShowAwatingPlayers() {
    // Captures nothing, so it can be called long after this method has returned.
    const auto giveUp = [] {
        NetController::Build()->SwapTiksToList();
        NetController::Build()->ButtonTryCloseTable();
    };
    const AskItems& question = AskPanel::Build()->MakeAskPanel(
        {.title = Texts::index2_6(), .cancelCaption = Texts::index1(), .cancel = giveUp});
    menuOnlineItem = pref_item.instantiate(*question.SubPanel);
    menuOnlineItem->node().band(anchor::top, pref_item.size.y, pref_item.size.y);
    menuOnlineItem->BlockButton();
    menuOnlineItem->SetPlayersInfo(Texts::index2_6());
    menuOnlineItem->SetSettingInfo("");
}

void MenuOnline::NetActionOnLobbyWait(NetTable table) {
    logLine("lobbywait timer " + std::to_string(table.subdata.pointtime));
    // An update can arrive when no waiting row exists, and is then dropped after the log line.
    if (!menuOnlineItem)
        return;
    SetFriendsInListTables(table.netdata);
    menuOnlineItem->show(table.netdata);
}

} // namespace lt
