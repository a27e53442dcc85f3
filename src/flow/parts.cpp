/*
 * Finds the player in the current game who belongs to this device, and shows short popup texts.
 */
#include "flow/parts.h"

#include "online/client/net_controller.h"
#include "ui/messages/popup_message.h"

namespace lt::parts {

bool isLocalOnline(const Player& player) {
    return player.playertype == PlayerType::online && player.netindex == NetController::Instance->localplayer.netindex;
}

// The pointer leads into playerslist itself, so it must not be kept across a change to that list.
Player* localOnlinePlayer() {
    auto& players = game().players.playerslist;
    const auto found = std::ranges::find_if(players, isLocalOnline);
    return found == players.end() ? nullptr : &*found;
}

void toast(const std::string& text, Color color) {
    PopupMessage::Instance->SetTextFast(text, color);
}

} // namespace lt::parts
