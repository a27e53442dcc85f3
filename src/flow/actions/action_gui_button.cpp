/*
 * Wires the bar's buttons and switches them between play and the end of a game. Both switches, and
 * the one that turns the buttons on or off, finish in `CheckButtonCancelTurn`, which has the last
 * word on the cancel button. `CheckCountMiss` separately counts refused words to light the hint,
 * and the remaining setters choose what taps on the top bar tell.
 */
#include "flow/actions/action_gui_button.h"

#include "base/rich_text.h"
#include "board/feedback/direction_indicator.h"
#include "coins/shop/menu_shop.h"
#include "flow/parts.h"
#include "menus/menu_mini_config.h"
#include "menus/scores/menu_scores.h"
#include "ui/sound/audio_controller.h"
#include "ui/tweens/shape_tweens.h"
#include "ui/widgets/buttons.h"

namespace lt {
namespace {

using namespace parts;

void showWithHop(Node& node) {
    // The animation is added on first use and reused afterwards.
    auto& jump = node.setActive(true).getOrAdd<AnimateBaseJumpGUI>();
    jump.heigher = 20;
    jump.RunAnimateBegin();
}

MenuMiniConfig& inGameMenu() {
    return *menus().menuMiniConfig;
}

} // namespace

void ActionGUIButton::start() {
    tipsIndicate = {};
    SetButton(button_result->button, [this] { ActionResult(); });
    SetButton(button_tips->button, [this] { ActionTips(); });
    SetButton(button_menu, [this] { ActionMenu(); });
    SetButton(button_counter_coins, [this] { ActionShop(); });
}

void ActionGUIButton::ActionResult() {
    menus().menuScores->ShowResult();
}

void ActionGUIButton::ActionMenu() {
    inGameMenu().ActionShowPanel();
}

void ActionGUIButton::ActionShop() {
    menus().menuShop->ActionShowPanel();
}

void ActionGUIButton::ShowHistory() {
    history().ShowFullPanelWordList();
}

void ActionGUIButton::ActiveInGameButton() {
    showWithHop(button_tips->node());
    button_result->node().setActive(false);
    inGameMenu().button_playagain->node().setActive(false);
    CheckButtonCancelTurn(true);
}

void ActionGUIButton::ActiveEndGameButton() {
    button_tips->node().setActive(false);
    showWithHop(button_result->node());
    // An online game offers no replay from here.
    inGameMenu().button_playagain->node().setActive(!gameIs(GameType::online));
    CheckButtonCancelTurn(false);
}

void ActionGUIButton::InteractableInGameButtons(bool on) {
    button_tips->button->setInteractable(on);
    inGameMenu().Button_skipturn->setInteractable(on);
    // `on` alone does not enable the cancel button, so it is not set directly like the others.
    CheckButtonCancelTurn(on);
}

// `on` is only a permission: the last entry must also be a player's word, not a skip or an entry
// with a negative player index, and there must be a saved state to return to.
void ActionGUIButton::CheckButtonCancelTurn(bool on) {
    const auto& played = game().composedWordlist;
    // The empty list is ruled out first, since `back` needs an element.
    const bool lastIsPlayersWord =
        !played.empty() && played.back().composetype == ComposeWordType::word && played.back().PlayerIndex >= 0;
    Button& cancel = *inGameMenu().button_cancelturn;
    // Visibility depends on the settings and the kind of game, while the turn decides only whether
    // the button responds.
    cancel.node().setActive(configuration().userdict && !gameIs(GameType::online));
    cancel.setInteractable(on && lastIsPlayersWord && coreController.saveController.GameStateCheckBack());
}

void ActionGUIButton::CheckCountMiss(bool miss) {
    Node& indicator = *button_tips->indicator;
    // With a limit of 2, the first refused word only counts, the second lights the hint, and the
    // third puts it out and sets the count to 0 without being counted itself. An accepted word
    // resets at any point.
    if (!miss || tipsIndicate.countmiss >= tipsIndicate.totalmiss) {
        tipsIndicate.countmiss = 0;
        indicator.setActive(false).setScale({1, 1});
        return;
    }
    if (++tipsIndicate.countmiss < tipsIndicate.totalmiss)
        return;
    AudioController::Instance->PlayWithoutVibra(AudioController::Instance->lighton);
    // The glow grows to three times the size, which is why the reset above restores the scale.
    auto& glow = indicator.setActive(true).getOrAdd<AnimateBaseScaleGUI>();
    glow.To = {3, 3};
    glow.RunAnimateContinue();
    showWithHop(button_tips->node());
}

void ActionGUIButton::SetActionTimer_Text() {
    // The setting is read at the tap, so the answer follows a later change of the timer.
    SetButton(topBar().Timer_button, [] {
        toast(game().gameSettings.timer == options::noTimer ? LocalizationText::index35_2_1()
                                                            : LocalizationText::index35_2());
    });
}

void ActionGUIButton::SetActionDirection() {
    SetButton(topBar().directionIndicator->button, [] { toast(LocalizationText::index35_10()); });
}

void ActionGUIButton::SetActionHowTurn() {
    // The name is looked up at the tap and escaped, so that markup characters in it are shown as
    // text.
    SetButton(topBar().howturn_button,
              [] { toast(LocalizationText::index3_8() + "\n" + escapeRichText(turnPlayer().pname)); });
}

void ActionGUIButton::SetActionTimer_EndGame() {
    // The tap runs the whole announcement, which may also rewrite the timer's text, not just a
    // toast.
    SetButton(topBar().Timer_button, [this] { ActionTimer_EndGame(); });
}

void ActionGUIButton::SetActionHowTurn_EndGame() {
    SetButton(topBar().howturn_button, [] { toast(LocalizationText::index35_1()); });
}

} // namespace lt
