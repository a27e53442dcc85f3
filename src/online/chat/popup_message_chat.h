#pragma once

#include "engine/scene/template.h"
#include "model/game/players.h"
#include "ui/panels/mono_panel.h"

#include <map>

namespace lt {

class CanvasGroup;
class Label;
class ScrollView;
class prefButton_Ask;

/// One-to-one talk in fixed phrases with the other players of an online game.
class PopupMessageChat : public MonoPanel {
public:
    static inline Ref<PopupMessageChat> Instance;
    static Ref<PopupMessageChat> Build() { return Instance; }
    /// True when that player's log got a line that the user has not seen, false once it is seen.
    static inline Signal<bool, const Player&> IndicatorMessage;

    Ref<Label> prefTextMessage; ///< the log
    Ref<Label> TextName;
    Ref<Button> button_cancel;
    Ref<ScrollView> scrollRectLabel;
    Ref<ScrollView> scrollRectSend;
    Template<prefButton_Ask> prefButton;
    Ref<CanvasGroup> SendContentGroup;
    std::vector<Ref<prefButton_Ask>> buttonslist;
    bool flagnewmessage = false;
    /// Plain lines, oldest first, by the other player's netindex.
    std::map<std::string, std::vector<std::string>> textlist;
    std::optional<Player> player; ///< whom the panel was last opened for
    int start_tamer = 0;          ///< seconds left of the send lock

    void ShowPanelMessage(const Player& with);
    /// Adds a line to the log kept with `currentplayer`. The names and the text are plain: the panel escapes them.
    void SetTextMessage(const Player& currentplayer, const std::string& frompname, const std::string& topname,
                        const std::string& addtext, bool flagnewmess);
    /// That player has left.
    void LockSend(const Player& left);
    void ClearAllChat();
    void ActionBack() override { ActionHidePanel(); }
    static void Responded(const std::function<void(int)>& response, int index) { response(index); }

protected:
    void awake() override;
    void start() override;

private:
    bool isOpenFor(const Player& other) const { return player && player->netindex == other.netindex; }
    void UpdateTextMessage(const Player& about);
    void UpdateGui();
    void makePhraseButtons();
    void send(int phrase);
    void allowSending(bool allowed);
    bool gameAllowsSending() const;
    void Blocking();
    void TimerBloking();
    void unBlocking();

    bool _awaitingAnswer = false; ///< one phrase at a time is on its way
};

} // namespace lt
