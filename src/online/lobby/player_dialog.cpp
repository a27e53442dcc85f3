/*
 * Holds the part of MenuOnline that shows the dialog about a player and carries out its answers:
 * chat, friend request, like and claim. ShowPlayerInfo builds the question from answersFor and
 * keeps it in infoaskItem, with the seat in selectedindex; later updates check both before
 * touching the dialog. Answers change the local player's lists or counters as well as telling the
 * server, so the next dialog no longer offers what has been done.
 */
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "flow/players/gui_player.h"
#include "flow/players/gui_players_controller.h"
#include "flow/turns/server_controller.h"
#include "model/config/color_controller.h"
#include "model/core_controller.h"
#include "online/chat/popup_message_chat.h"
#include "online/client/net_controller.h"
#include "online/lobby/menu_online.h"
#include "text/localization_text.h"
#include "ui/dialogs/ask_items.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/dialogs/pref_button_ask.h"
#include "ui/labels/rich_link_detector.h"
#include "ui/messages/popup_message.h"

namespace lt {
namespace {

using Texts = LocalizationText;

// Returns a reference, so additions to the friend and like lists land in the controller's own
// record.
DataLogin& me() {
    return NetController::Build()->localplayer;
}

bool bothRegistered(const Player& player) {
    // A Player has no isGuest of its own in use here, so a temporary DataLogin holding just the
    // netindex lets one test serve both sides.
    return !me().isGuest() && !DataLogin{.netindex = player.netindex}.isGuest();
}

// There is one answer besides cancel, so the chosen number is ignored. The action moves into the
// response, because the dialog outlives this call.
void confirm(const std::string& title, std::function<void()> action) {
    AskPanel::Build()->MakeAskPanel({.mytag = "message",
                                     .title = title,
                                     .answers = {Texts::index2()},
                                     .cancelCaption = Texts::index1(),
                                     .canceledBG = true,
                                     .response = [action = std::move(action)](int) { action(); }});
}

/// Tells the other player in the chat, and this one in a toast.
void announce(const Player& player, const std::string& deed) {
    // The chat gets the bare deed, while the toast also names the player, escaped so that a name
    // cannot bring its own tags.
    NetController::Build()->ActionSendChat(player.netindex, deed, {});
    PopupMessage::Build()->SetTextFast(escapeRichText(player.pname) + "\n" + deed, ColorController::Popup1);
}

void like(const Player& player) {
    // Recorded locally at once, so ShowisLikes stops offering the like without waiting for the
    // server.
    me().likerslistindex.push_back(player.netindex);
    NetController::Build()->ActionSendLike(player.netindex);
    announce(player, Texts::index60_3());
}

} // namespace

// The seat is stored first, as UpdatePlayerInfo and IndicatorMessage ignore any other. A seat
// without a player still opens a dialog, with the general title and no answers.
void MenuOnline::ShowPlayerInfo(int index) {
    selectedindex = index;
    const Player* player = CoreController::CoreBuild().playersController.GetPlayerByIndex(index);
    const std::vector<Answer> answers = player ? answersFor(*player) : std::vector<Answer>();
    // Captions and actions come from the same vector, so the chosen number fits both. The response
    // keeps its own copy of the answers, which are local to this call.
    Question question{.mytag = "info",
                      .title = Texts::index40_9_0(),
                      .cancelCaption = Texts::index1(),
                      .canceledBG = true,
                      .response = [answers](int chosen) { answers.at(chosen).action(); },
                      .cancel = [this] { selectedindex = -1; }};
    std::ranges::transform(answers, std::back_inserter(question.answers), &Answer::caption);
    infoaskItem = AskPanel::Build()->MakeAskPanel(std::move(question));

    UpdatePlayerInfo(index);
    // The badge may already show an unread mark from before the dialog opened, so it is copied
    // over now.
    if (const auto badge = GUIPlayersController::Build()->GetPlayerByIndex(index); badge && player)
        IndicatorMessage(badge->iconmessage->activeSelf(), *player);
}

// Offline games and the local player's own seat get no answers. The actions capture the player by
// value, so they still hold the right one if the player list changes while the dialog is open.
std::vector<MenuOnline::Answer> MenuOnline::answersFor(const Player& player) {
    if (CoreController::CoreBuild().chosenSettings.gametype != GameType::online || player.netindex == me().netindex)
        return {};
    // Chat must stay first, because IndicatorMessage puts the unread mark on button 0.
    std::vector<Answer> answers{
        {Texts::index60_1(), [player] { PopupMessageChat::Build()->ShowPanelMessage(player); }}};
    if (ShowisFriends(player))
        answers.push_back({Texts::index60_2(), [player] { QuestAddFriend(player); }});
    if (ShowisLikes(player))
        answers.push_back({Texts::index60_3(), [player] { like(player); }});
    if (ShowisClaim(player))
        answers.push_back({Texts::index60_4(), [player] { QuestClaim(player); }});
    return answers;
}

// Does nothing unless a dialog exists, it is about this seat and the seat still has a player.
void MenuOnline::UpdatePlayerInfo(int index) {
    const Player* player = CoreController::CoreBuild().playersController.GetPlayerByIndex(index);
    if (!infoaskItem || index != selectedindex || !player)
        return;
    infoaskItem->SetTitle(GUIPlayersController::Build()->GeneratePlayerInfo(*player));
    infoaskItem->Label->node().get<RichLinkDetector>()->namepanel = player->pname;
}

void MenuOnline::IndicatorMessage(bool unread, const Player& player) {
    if (infoaskItem && player.index == selectedindex)
        infoaskItem->GetButton(0)->Mark->node().setActive(unread);
}

bool MenuOnline::ShowisFriends(const Player& player) {
    return bothRegistered(player) && !NetController::Build()->isFriends(player);
}

bool MenuOnline::ShowisLikes(const Player& player) {
    return bothRegistered(player) && std::ranges::count(me().likerslistindex, player.netindex) == 0;
}

// The counter is not kept per player: after one claim the answer disappears for every opponent
// while sendclaim is above zero.
bool MenuOnline::ShowisClaim(const Player& player) {
    return bothRegistered(player) && ServerController::Build()->flagsCounter.sendclaim == 0;
}

void MenuOnline::QuestAddFriend(const Player& player) {
    confirm(Texts::index60_3_1(escapeRichText(player.pname)), [player] {
        // The friend list is extended before UpdatePlayers redraws the badges, so the redraw can
        // already take the new friend into account.
        me().friendslistindex.push_back(player.netindex);
        NetController::Build()->ActionSendAddFriend(player.netindex);
        announce(player, Texts::index60_2());
        GUIPlayersController::Build()->UpdatePlayers();
    });
}

// The claim is counted only once confirmed, so cancelling leaves it available. It does not go
// through announce: the toast appears here, and no chat line tells the other player.
void MenuOnline::QuestClaim(const Player& player) {
    confirm(Texts::index60_4_1(escapeRichText(player.pname)), [netindex = player.netindex] {
        ++ServerController::Build()->flagsCounter.sendclaim;
        NetController::Build()->ActionSendClaim(netindex);
        PopupMessage::Build()->SetTextFast(Texts::index60_5(), ColorController::Popup1);
    });
}

} // namespace lt
