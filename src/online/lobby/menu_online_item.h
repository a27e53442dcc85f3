#pragma once

#include "engine/scene/component.h"
#include "model/game/game.h"
#include "model/online/replies.h"

namespace lt {

class Button;
class Label;

/// The table's settings, if a game can be played with them and they agree with its seats.
std::optional<GameSettings> tableSettings(const NetTable::NetData& table);

/// One table of the lobby's list, or the one being waited at.
class MenuOnlineItem : public Component {
public:
    std::string id;
    Ref<Button> Button_tap;
    Ref<Label> playersnames;
    Ref<Label> gamesetting;

    /// Friends are underlined and the local player is bold.
    void show(const NetTable::NetData& table);
    void BlockButton();
    void AddTapIcon(std::function<void()> action);
    void SetPlayersInfo(const std::string& text);
    void SetSettingInfo(const std::string& text);
};

} // namespace lt
