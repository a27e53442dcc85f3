#pragma once

#include "base/color.h"
#include "engine/scene/node.h"
#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "text/localization_text.h"

namespace lt {

class Button;
class DirectionIndicator;
class Label;
class WordMaker;

/// What stands above the board: the move timer, the line that tells whose turn it is, the word label and the compass.
class GUITopBarLayerController : public Component {
public:
    /// What `YouTurn` can show.
    enum TurnInfo { playerCount = 0, yourTurn = 1, waiting = 2 };

    CoreController& coreController = CoreController::CoreBuild();
    CoreConfigController& coreConfigController = CoreConfigController::CoreBuild();
    Ref<Node> panel_state; ///< the players strip and the short history
    Ref<WordMaker> wordMaker;
    Ref<Label> TimerText;
    Ref<Button> Timer_button;
    Ref<Button> howturn_button;
    Ref<DirectionIndicator> directionIndicator;
    Ref<Label> info;
    Ref<Node> MiddleBar;
    LocalizationText::DotAlphas alpha{"FF", "FF", "FF"};
    int indexstep = 0; ///< the dot to hide next

    void UpdateTimerText(const std::string& text, Color color);
    /// In the theme's text colour.
    void UpdateTimerText(const std::string& text);
    void UpdateTimerColor(Color color);
    void AlertTimer();
    void YouTurn(int mode);
    void ShowTypeTurn();
    /// Over whatever the line shows, while this device's table polls go unanswered.
    void ShowConnectionTrouble(bool trouble);
    /// While the player's move is on its way to the server.
    void ShowMoveOnItsWay(bool underway);
    /// While waiting: the turn player's connection is interrupted.
    void ShowTurnPlayerOffline(bool offline);

protected:
    void start() override;
    void onDisable() override { stopDots(); }

private:
    void startDots();
    void stopDots();
    void TimerInvoke();
    void showTurnLine(const std::string& text);
    /// What the line says now, with these dots.
    std::string turnLine(const LocalizationText::DotAlphas& dots) const;
    void showTurnInfo();

    int _mode = playerCount;
    bool _trouble = false;
    bool _moveOnItsWay = false;
    bool _offline = false;
};

} // namespace lt
