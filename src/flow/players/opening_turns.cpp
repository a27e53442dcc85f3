/*
 * Opens a turn on this device according to who is to move. OpenLocalPlayer resets the top bar and
 * the badges, then takes one path: an online player, a robot, a covered board among friends, or
 * the board handed over at once. The paths that make the player wait put the bar in its waiting
 * mode, and OpenFieldControllPlayer ends the wait. A robot's answer comes back through
 * playRobotAnswer, which plays it as a word or a skipped turn.
 */
#include "base/log.h"
#include "coins/shop/counter_event_controller.h"
#include "flow/parts.h"
#include "flow/turns/server_controller.h"
#include "flow/turns/shadow_field.h"
#include "flow/turns/tick_controller.h"
#include "text/language.h"
#include "ui/sound/audio_controller.h"

namespace lt {
namespace {

using namespace parts;

constexpr int robotDelayMilliseconds = 2000;

void showBonusCoins(int count) {
    CounterEventController::Build().counter_bonus.SetPoint(count);
}

// Raises the same event that GameController listens to for accepted words, so a robot's word is
// scored and passes the turn like anyone's. Without a word the turn must still end, hence the
// skip.
void playRobotAnswer(const Logic::LogicToken& answer) {
    if (answer.composedWord) {
        Field::TurnAccepted(*answer.composedWord);
        return;
    }
    logLine(Language::localization(
        {"не могу найти слова на поле пропуск хода", "cannot find a word on the board, skipping the turn"}));
    buttonBar().SkipTurn();
}

} // namespace

void GUIPlayersController::OpenLocalPlayer() {
    topBar().YouTurn(GUITopBarLayerController::playerCount);
    ServerController::Instance->isAllowTimer = true;
    ShowPlayerTurn();
    // The player's type is tested before the game's, so a robot in a game among friends starts its
    // search and does not cover the board.
    if (turnPlayer().playertype == PlayerType::online)
        openOnlineTurn();
    else if (turnPlayer().playertype == PlayerType::npc)
        openRobotTurn();
    else if (gameIs(GameType::friends))
        coverBoard();
    else
        OpenFieldControllPlayer();
}

// An online player who is this device's own gets the board like a local one; for anybody else the
// board and buttons are closed and the bar waits.
void GUIPlayersController::openOnlineTurn() {
    if (isLocalOnline(turnPlayer())) {
        OpenFieldControllPlayer();
        return;
    }
    // The table may have moved on while our own turn was still open.
    board().BlockField();
    buttonBar().InteractableInGameButtons(false);
    coreController.playersController.StopLogic();

    // The counter shows this device's own player, not the one whose turn it is; without such a
    // player it shows 0.
    const Player* own = localOnlinePlayer();
    showBonusCoins(own ? own->bonuscoins : 0);
    topBar().YouTurn(GUITopBarLayerController::waiting);
}

void GUIPlayersController::openRobotTurn() {
    topBar().YouTurn(GUITopBarLayerController::waiting);
    TickController::Instance->ispausetimer = false;
    showBonusCoins(0);
    CorePlayersController& players = coreController.playersController;
    players.NewLogic().RunLogicTurn(players.SelectLevelBot(configuration().levelrobot), board().cellLabels(),
                                    board().fieldsize, robotDelayMilliseconds, whileAlive(*this, playRobotAnswer));
}

// Does not unblock the board: it stays as NextTurn or StartGUIGame left it until
// OpenFieldControllPlayer runs, and the clock is paused meanwhile.
void GUIPlayersController::coverBoard() {
    showBonusCoins(0);
    TickController::Instance->ispausetimer = true;
    board().ShadowField->ActionShowPanel();
    topBar().YouTurn(GUITopBarLayerController::waiting);
}

// Undoes the blocking that NextTurn and StartGUIGame do, and lets the clock run again after
// coverBoard paused it.
void GUIPlayersController::OpenFieldControllPlayer() {
    buttonBar().InteractableInGameButtons(true);
    board().UnBlockField();
    AudioController::Instance->PlayVibro();
    TickController::Instance->ispausetimer = false;
    showBonusCoins(turnPlayer().bonuscoins);
    topBar().YouTurn(GUITopBarLayerController::yourTurn);
}

} // namespace lt
