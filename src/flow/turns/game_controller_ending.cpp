/*
 * Brings a game to rest in two depths. A plain stop freezes the timer, the players, the board and
 * the buttons; a full ending makes that same stop, then erases the save, closes the game screen,
 * calculates the scores and schedules the result. The ending reads `typeOverCondition` for its log
 * line and its delayed call but does not set it, so the caller must have done so before.
 */
#include "base/log.h"
#include "flow/parts.h"
#include "flow/turns/game_controller.h"
#include "flow/turns/server_controller.h"
#include "menus/info/panel_word_info.h"
#include "menus/scores/menu_scores.h"
#include "online/chat/popup_message_chat.h"
#include "text/language.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/messages/popup_message_cloud.h"
#include "ui/sound/audio_controller.h"

namespace lt {
namespace {

using namespace parts;

constexpr const char* resultCall = "result";

/// Whether the players who are out went by two skips, and not by leaving the table.
bool outBySkips(const std::vector<Player>& players) {
    constexpr int skipsThatPutOut = 2;
    // Players still in the game pass at once. One who is out with `skipturn` at 1 makes the whole
    // answer false, and the log then says that the others left.
    return std::ranges::all_of(players, [](const Player& player) {
        return player.playerGameScore.playerstatus != PlayerStatus::outgame ||
               player.playerGameScore.skipturn >= skipsThatPutOut;
    });
}

void logEnd(GameController::TypeOverCondition condition, const std::vector<Player>& players) {
    using enum GameController::TypeOverCondition;
    const Language::Pair othersLeft{"остался один игрок в игре остальные вышли",
                                    "one player is left in the game, the others left"};
    switch (condition) {
    case fullfield: logLine(Language::localization({"поле заполнено", "the board is full"})); break;
    case oneskipturn:
        logLine(outBySkips(players)
                    ? Language::localization({"остался один игрок в игре после пропусков хода остальных игроков",
                                              "one player is left in the game after the others skipped their turns"})
                    : Language::localization(othersLeft));
        break;
    case oneingame: logLine(Language::localization(othersLeft)); break;
    case none: break;
    }
}

} // namespace

// The player count is tested first, so a board that is full while one player remains reports
// `oneskipturn`, not `fullfield`.
GameController::TypeOverCondition GameController::GameOverCondition() const {
    if (coreController.playersController.OnePlayerInGame())
        return TypeOverCondition::oneskipturn;
    return board().isFullField() ? TypeOverCondition::fullfield : TypeOverCondition::none;
}

void GameController::StopGame() {
    _playing = false;
    ServerController::Instance->isAllowTimer = false;
    coreController.playersController.StopLogic();
    // This also moves the server controller's epoch on, so that replies still underway for this
    // game are ignored when they arrive.
    ServerController::Instance->StopServer();
    board().BlockField();
    buttonBar().InteractableInGameButtons(false);
    topBar().UpdateTimerText(LocalizationText::index75_0());
    topBar().AlertTimer();
}

void GameController::EndGame(float newsSeconds) {
    if (!isPlaying())
        return;
    // Must precede the other steps: it makes isPlaying() false, so a second call returns at the
    // guard and the game is not settled twice.
    StopGame();
    // The stop alone keeps the save, so a finished game has to drop it here.
    coreController.saveController.GameStateErase();
    if (newsSeconds == 0)
        history().showLastWord();
    AudioController::Instance->PlayCompleteAllThemes();
    closeGameScreen();
    logEnd(typeOverCondition, game().players.playerslist);
    settle(board().JumpAllLetters(), newsSeconds);
}

void GameController::closeGameScreen() const {
    buttonBar().ActiveEndGameButton();
    topBar().YouTurn(GUITopBarLayerController::playerCount);
    menus().panelWordInfo->ActionHidePanel();
    AskPanel::Instance->DestroyAskByTag("tips|skip|deleteword|addword|player|message|info");
    history().ShowShortPanelWordList();
    menus().popupMessageChat->ActionHidePanel();
    destroyNode(PopupMessageCloud::Instance->OnceMessage);
}

void GameController::settle(float delay, float newsSeconds) {
    menus().menuScores->SetPlayerListResult(coreController.scoreController.CalculateScore());
    // With news of 2.5 seconds and a board animation of 2, the result is asked to wait 2.5 + 2 + 1
    // = 5.5 seconds.
    menus().menuScores->ShowResultDelay(newsSeconds + delay + 1);
    ServerController::Instance->SaveStatistics();

    strip().MakePlayerWin();
    if (newsSeconds > 0)
        invoke(resultCall, newsSeconds, [this] {
            // Not after the player has left for the menus, nor into the next game.
            if (gameIs(GameType::online) && typeOverCondition != TypeOverCondition::none)
                buttonBar().ActionTimer_EndGame();
        });
    else
        buttonBar().ActionTimer_EndGame();
    buttonBar().SetActionTimer_EndGame();
    buttonBar().SetActionHowTurn_EndGame();
    buttonBar().QuestForRate(newsSeconds + delay);
}

} // namespace lt
