#pragma once

#include "engine/controls/button.h"
#include "engine/graphics/label.h"
#include "flow/players/gui_avatar.h"
#include "model/game/players.h"
#include "ui/messages/speaker.h"

namespace lt {

/// A player's badge, on the game screen, in the score tables and in the lobby. Marks are shown through their nodes.
class GUIPlayer : public Speaker {
public:
    Ref<Image> BG;
    Ref<GUIAvatar> avatar;
    Ref<Label> pname;
    Ref<Button> buttonpname;
    Ref<Label> score;
    Ref<Node> skipturn;
    Ref<Label> skipturntext;
    Ref<Node> level;
    Ref<Label> leveltext;
    Ref<Node> iconmessage;
    Ref<Node> friendMark;
    Ref<Node> LikersBG;
    Ref<Label> Likercount;
    Ref<Node> Iam;
    Ref<Button> button_tapicon;

    void UpdateGui(const Player& player);
    void SetScore(int value);
    void SetSkip(int count);
    /// An empty text hides the mark.
    void SetLevel(const std::string& text);
    void SetMessage(bool unread) { iconmessage->setActive(unread); }
    void SetFriend(bool isFriend) { friendMark->setActive(isFriend); }

    /// Whether a long name shrinks to fit instead of being cut.
    void ShowLongName(bool on);
    /// Whether the name takes taps.
    void ShowAction(bool on);
    /// A name that does not shrink opens in full when tapped.
    void UpdateLongName();
    void AddTapName(std::function<void()> action) { buttonpname->onClick.set(std::move(action)); }
    void AddTapIcon(std::function<void()> action) { button_tapicon->onClick.set(std::move(action)); }
    void BlockButton();

    Node& avatarIcon() const override { return avatar->icon->node(); }

protected:
    void awake() override;
    void onEnable() override { UpdateLongName(); }
};

} // namespace lt
