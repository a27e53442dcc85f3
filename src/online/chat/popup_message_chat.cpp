/*
 * Runs the chat window with one player: phrase buttons send, and a log is kept for each netindex.
 * ShowPanelMessage picks the player; SetTextMessage stores a line whether or not the window is
 * open for the player concerned. Sending is shut while an answer is awaited and for a short lock
 * after a delivery. It opens again through unBlocking, which first asks gameAllowsSending.
 */
#include "online/chat/popup_message_chat.h"

#include "base/log.h"
#include "base/unicode.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/scene.h"
#include "flow/turns/game_controller.h"
#include "model/core_controller.h"
#include "online/client/net_controller.h"
#include "text/language.h"
#include "text/localization_text.h"
#include "ui/dialogs/pref_button_ask.h"

namespace lt {
namespace {

constexpr size_t longestLog = 50;
constexpr int lockSeconds = 2;
constexpr float largestPhrase = 100;
const std::string lockTimer = "TimerBloking";

// Someone without a seat counts as not in the game.
bool isInGame(const std::string& netindex) {
    const Player* seated = CoreController::CoreBuild().playersController.GetPlayerByNetIndex(netindex);
    return seated && seated->playerGameScore.playerstatus == PlayerStatus::ingame;
}

} // namespace

void PopupMessageChat::awake() {
    MonoPanel::awake();
    Instance = this;
}

void PopupMessageChat::start() {
    SetButton(button_cancel, [this] { ActionBack(); });
}

void PopupMessageChat::ShowPanelMessage(const Player& with) {
    // The player comes first, because unBlocking asks gameAllowsSending about it. The panel is
    // shown before the text is updated, as UpdateTextMessage clears the new-message mark only
    // while Panel is active.
    player = with;
    ActionShowPanel();
    UpdateTextMessage(with);
    unBlocking();
    makePhraseButtons();
    UpdateGui();
}

void PopupMessageChat::makePhraseButtons() {
    destroyNodes(buttonslist);
    for (int index = 0; const std::string& phrase : LocalizationText::index100()) {
        prefButton_Ask& made = prefButton.instantiate(*scrollRectSend->content);
        made.Label->setText(phrase);
        made.Label->setFontSize(letterCount(phrase) == 1 ? largestPhrase : made.Label->style().fontSize);
        made.Mark->node().setActive(false);
        // Each button captures its own number, and the increment moves the loop on; send turns the
        // number back into the phrase.
        SetButton(made.button, [this, phrase = index++] { send(phrase); });
        buttonslist.emplace_back(made);
    }
}

void PopupMessageChat::SetTextMessage(const Player& currentplayer, const std::string& frompname, const std::string&,
                                      const std::string& addtext, bool flagnewmess) {
    flagnewmessage = flagnewmess;
    std::vector<std::string>& lines = textlist[currentplayer.netindex];
    if (lines.size() >= longestLog)
        lines.erase(lines.begin());
    lines.push_back(frompname + ": " + addtext);
    // The mark is set first; UpdateTextMessage then takes it away again if the window is open for
    // this player.
    IndicatorMessage(flagnewmessage, currentplayer);
    UpdateTextMessage(currentplayer);
}

void PopupMessageChat::UpdateTextMessage(const Player& about) {
    if (!isOpenFor(about))
        return;
    if (Panel->activeSelf()) {
        flagnewmessage = false;
        IndicatorMessage(false, about);
    }
    const auto log = textlist.find(about.netindex);
    prefTextMessage->setText(log == textlist.end() ? "" : escapeRichText(join(log->second, "\n")));
    TextName->setText(escapeRichText(about.pname));
    UpdateGui();
}

void PopupMessageChat::UpdateGui() {
    scene().updateLayout();
    const float height = prefTextMessage->preferredHeight();
    prefTextMessage->node().setHeight(height);
    // The newest line is the one to read; the older ones are a scroll up.
    const float hidden = std::max(height - scrollRectLabel->viewport->size().y, 0.f);
    scrollRectLabel->stopMovement();
    // A log 500 high in a viewport of 300 is moved by 200, one that fits by 0.
    scrollRectLabel->content->setHeight(height).setAnchoredPosition({0, hidden});
}

void PopupMessageChat::ClearAllChat() {
    // A phrase still on its way belongs to the game before; the polls' stop has abandoned it.
    _awaitingAnswer = false;
    textlist.clear();
    player.reset();
    prefTextMessage->setText("");
    UpdateGui();
}

void PopupMessageChat::send(int phrase) {
    allowSending(false);
    _awaitingAnswer = true;
    const std::string text = LocalizationText::index100().at(phrase);
    // The player is copied: when the answer comes, the window may show another one, or
    // ClearAllChat may have emptied the field.
    const auto answered = [this, to = *player, text](const NetTable::TableMessage& sent) {
        // Must be cleared before unBlocking, which keeps sending shut while it is set.
        _awaitingAnswer = false;
        // A request that failed for good and a refusal both answer without a text.
        if (sent.text.empty()) {
            SetTextMessage(to, LocalizationText::index40_13_1(), "",
                           text + " (" + LocalizationText::chatUndelivered() + ")", false);
            return unBlocking();
        }
        logLine(Language::localization({"получил сообщение", "message received"}));
        SetTextMessage(to, LocalizationText::index40_13_1(), "", sent.text, false);
        Blocking();
    };
    NetController::Build()->ActionSendChat(player->netindex, text, whileAlive(*this, answered));
}

void PopupMessageChat::LockSend(const Player& left) {
    if (!isOpenFor(left))
        return;
    // Stops the timer, which could otherwise open sending later. Whatever this opens, the next
    // line shuts.
    unBlocking();
    allowSending(false);
}

void PopupMessageChat::allowSending(bool allowed) {
    SendContentGroup->setInteractable(allowed);
    SendContentGroup->blocksRaycasts = allowed;
}

// The player is tested before it is read, as ClearAllChat leaves it empty.
bool PopupMessageChat::gameAllowsSending() const {
    return GameController::Build()->typeOverCondition == GameController::TypeOverCondition::none && player &&
           isInGame(player->netindex) && isInGame(NetController::Build()->localplayer.netindex);
}

void PopupMessageChat::Blocking() {
    // Ticks come at once and then every second: 2 falls to 1, 0 and -1, so the third tick, two
    // seconds on, ends the lock. A running timer is kept and only its count starts anew.
    start_tamer = lockSeconds;
    if (!isInvoking(lockTimer))
        invokeRepeating(lockTimer, 0, 1, [this] { TimerBloking(); });
    allowSending(false);
}

void PopupMessageChat::TimerBloking() {
    if (--start_tamer < 0)
        unBlocking();
}

void PopupMessageChat::unBlocking() {
    cancelInvoke(lockTimer);
    allowSending(!_awaitingAnswer && gameAllowsSending());
}

} // namespace lt
