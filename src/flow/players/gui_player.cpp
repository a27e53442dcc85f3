/*
 * Writes a player's state into the parts of a badge: name, score, skipped turns, status colour and
 * marks. UpdateGui can be repeated with the same values without restarting the score's count. The
 * longname option decides whether a name shrinks or takes a tap that opens it in full.
 */
#include "flow/players/gui_player.h"

#include "base/unicode.h"
#include "flow/parts.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/sound/ui_on_click.h"
#include "ui/tweens/graphic_tweens.h"

namespace lt {
namespace {

/// At this size a name of full length fits the badge.
constexpr float smallestNameSize = 14;

/// The badges are refreshed every second, so a number that stays the same starts nothing.
void countTo(Label& label, int value) {
    auto& count = label.node().getOrAdd<AnimateBaseDigitGUI>();
    // A running count is judged by its target, since its label shows a passing number, and a
    // resting one by its text. While 12 counts up to 20, another 20 returns here, but 25 starts a
    // new count.
    if (count.isAnimate() ? count.To == value : label.text() == std::to_string(value))
        return;
    count.To = value;
    count.Timer = 0.2f;
    count.RunAnimateBegin();
}

Color backgroundOf(PlayerStatus status) {
    switch (status) {
    case PlayerStatus::outgame: return ColorController::PlayerOutGame;
    case PlayerStatus::endgame: return ColorController::PlayerEndGame;
    case PlayerStatus::ingame: break;
    }
    return ColorController::PlayerInGame;
}

} // namespace

void GUIPlayer::awake() {
    SetMessage(false);
    SetFriend(false);
}

void GUIPlayer::UpdateGui(const Player& player) {
    const PlayerGameScore& standing = player.playerGameScore;
    pname->setText(escapeRichText(player.pname));
    SetScore(standing.score);
    SetFriend(player.isFriend);
    SetSkip(standing.skipturn);
    BG->setColor(backgroundOf(standing.playerstatus));
    // SetSkip has just coloured the mark by the number of skips, so the red for a player who is
    // out has to come after it.
    if (!player.inGame())
        skipturn->get<Image>()->setColor(ColorController::SmoothRED);
    const bool robot = player.playertype == PlayerType::npc;
    SetLevel(robot ? letterAt(LocalizationText::index31_1().at(configuration().levelrobot), 0) : "");
    Iam->setActive(parts::isLocalOnline(player));
    ShowLongName(configuration().longname);
}

void GUIPlayer::SetScore(int value) {
    countTo(*score, value);
}

void GUIPlayer::SetSkip(int count) {
    skipturntext->setText(std::to_string(count));
    skipturn->setActive(count > 0);
    // One skip is orange and two or more are red; at 0 the mark is hidden anyway.
    skipturn->get<Image>()->setColor(count > 1 ? ColorController::SmoothRED : ColorController::SmoothOrange);
}

void GUIPlayer::SetLevel(const std::string& text) {
    leveltext->setText(text);
    level->setActive(!text.empty());
}

void GUIPlayer::ShowLongName(bool on) {
    pname->setMinFontSize(on ? smallestNameSize : 0);
}

void GUIPlayer::ShowAction(bool on) {
    buttonpname->setInteractable(on);
    buttonpname->node().setActive(on);
}

void GUIPlayer::UpdateLongName() {
    const bool shrinks = configuration().longname;
    ShowLongName(shrinks);
    ShowAction(!shrinks);
    if (!shrinks)
        AddTapName([this] {
            // The name is read at the moment of the tap, so the panel shows what the badge bears
            // then.
            AskPanel::Instance->MakeAskPanel({.mytag = "info", .title = pname->text(), .canceledBG = true});
        });
}

void GUIPlayer::BlockButton() {
    button_tapicon->setInteractable(false);
    // UIOnClick is a component of its own, so switching off the button alone would leave it
    // enabled.
    button_tapicon->node().get<UIOnClick>()->setEnabled(false);
}

} // namespace lt
