#include "base/log.h"
#include "base/rich_text.h"
#include "flow/parts.h"
#include "flow/turns/game_controller.h"
#include "flow/turns/server_controller.h"
#include "online/chat/popup_message_chat.h"
#include "text/language.h"
#include "ui/messages/popup_message.h"

namespace lt {
namespace {

using namespace parts;

/// Until the departure's toast has gone, so that the result follows it alone.
constexpr float departureReads = 2.5f;

/// Until then the screen, the board and the end condition are still the last game's.
bool awaitsFirstState() {
    return !ServerController::Instance->flagsCounter.guiready;
}

} // namespace

void GameController::CheckTurnPlayerIsOut() {
    if (isPlaying() && turnPlayer().playerGameScore.playerstatus == PlayerStatus::outgame &&
        isLocalOnline(coreController.playersController.GetNextActivePlayerInList()))
        NextTurn();
}

void GameController::NetActionOnTablePlayerOut(const DataLogin& player) {
    if (!isPlaying() && !awaitsFirstState())
        return;
    logLine(Language::localization({"покинул ", "left: "}) + player.playername);
    // One whose polls had stopped did not leave: the server gave the seat up.
    const std::string name = escapeRichText(player.playername);
    const bool lost = player.interrupted || ServerController::Instance->wasInterrupted(player.netindex);
    ServerController::Instance->recordDeparture(player.netindex);
    const Player* left = coreController.playersController.GetPlayerByNetIndex(player.netindex);
    const bool playing = left && isPlaying();
    if (playing)
        typeOverCondition = GameOverCondition();
    const bool ends = playing && typeOverCondition != TypeOverCondition::none;
    // The departure that ends the game is the one thing to read, until the result follows it.
    if (ends)
        PopupMessage::Instance->FadeAway();
    toast(lost ? LocalizationText::connectionLostBy(name) : LocalizationText::index44(name),
          lost ? ColorController::Popup4 : ColorController::Popup1);
    if (!playing)
        return;
    if (ends) {
        // No further state will come; the board shows the departure's consequence without replaying the last word.
        refreshState();
        EndGame(departureReads);
    }
    PopupMessageChat::Instance->LockSend(*left);
}

void GameController::NetActionMessage(const std::vector<NetTable::TableMessage>& messages) {
    for (const auto& message : messages) {
        if (awaitsFirstState())
            _earlyMessages.push_back(message);
        else
            showChatLine(message);
    }
}

void GameController::showChatLine(const NetTable::TableMessage& message) const {
    logLine(message.fromnetindex + " " + message.text);
    const Player* sender = coreController.playersController.GetPlayerByNetIndex(message.fromnetindex);
    if (!sender)
        return;
    GUIController::Instance->showBubble(escapeRichText(message.text), sender->index, true);
    PopupMessageChat::Instance->SetTextMessage(*sender, sender->pname, LocalizationText::index40_13_1(), message.text,
                                               true);
}

} // namespace lt
