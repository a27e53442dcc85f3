#pragma once

#include "model/core_controller.h"
#include "ui/panels/mono_action.h"

namespace lt {

class GUIButton;

/// The bar under the board, and the actions that it and the in-game menu start: hint, skip and cancel.
class ActionGUIButton : public MonoAction {
public:
    struct TipsIndicate {
        int countmiss = 0;
        int totalmiss = 2; ///< this many refused words light the hint
    };

    static inline Ref<ActionGUIButton> Instance;
    static Ref<ActionGUIButton> Build() { return Instance; }

    CoreController& coreController = CoreController::CoreBuild();
    Ref<Node> panel;
    Ref<GUIButton> button_tips;
    Ref<GUIButton> button_result;
    Ref<Button> button_menu;
    Ref<Button> button_counter_coins;
    TipsIndicate tipsIndicate;

    void ActionResult();
    void ActionMenu();
    void ActionShop();
    void ShowHistory();

    // These three ask first.
    void ActionTips();
    void ActionSkipTurn();
    void ActionCancelTurn();
    /// The second skip in a row puts the turn player out of the game.
    void SkipTurn();

    void ActiveInGameButton();
    void ActiveEndGameButton();
    void InteractableInGameButtons(bool on);
    void CheckButtonCancelTurn(bool on);
    /// Counts a refused word, or starts the count again.
    void CheckCountMiss(bool miss);

    // What a tap on the top bar's timer, compass and turn line tells.
    void SetActionTimer_Text();
    void SetActionDirection();
    void SetActionHowTurn();
    void SetActionTimer_EndGame();
    void SetActionHowTurn_EndGame();

    /// Announces the settled result.
    void ActionTimer_EndGame();
    /// Asks a happy player for a rating now and then; otherwise an advertisement follows the end of the game.
    void QuestForRate(float delay);

protected:
    void awake() override { Instance = this; }
    void start() override;

private:
    void searchHint();
    void playHint(const std::optional<ComposedWord>& word);
    void cancelWord(const std::string& word);
    bool userWonOrDrew() const;
};

} // namespace lt
