/*
 * Runs a game on the screen, from the first state received to the last move. OnceReceiveFromServer
 * builds the screen if needed, shows the state and then opens the turn or ends the game. An
 * accepted word goes through TurnAccepted, which records and scores it, and NextTurn, which closes
 * the board, moves to the next player and hands the turn to ServerController. ReceiveFromServer is
 * the lighter path, for badges, players who are out and the clock. Most handlers do nothing unless
 * isPlaying holds.
 */
#include "flow/turns/game_controller.h"

#include "base/environment.h"
#include "base/log.h"
#include "base/rich_text.h"
#include "flow/parts.h"
#include "flow/turns/server_controller.h"
#include "flow/turns/shadow_field.h"
#include "flow/turns/tick_controller.h"
#include "flow/tutorial.h"
#include "menus/menu_game_settings.h"
#include "menus/menu_mini_config.h"
#include "online/client/net_controller.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/sound/audio_controller.h"

namespace lt {

using namespace parts;

void GameController::start() {
    listen(Field::TurnAccepted, [this](const ComposedWord& word) { TurnAccepted(word); });
    listen(ServerController::ReceiveFromServer, [this] { ReceiveFromServer(); });
    listen(ServerController::OnceReceiveFromServer, [this] { OnceReceiveFromServer(); });
    listen(NetController::NetActionOnTablePlayerOut,
           [this](const DataLogin& player) { NetActionOnTablePlayerOut(player); });
    listen(NetController::NetActionChat, [this](const auto& messages) { NetActionMessage(messages); });
}

// Needs all three: a game begun here, a screen that has been built, and players in the list.
bool GameController::isPlaying() const {
    return _playing && ServerController::Instance->flagsCounter.guiready && !game().players.playerslist.empty();
}

void GameController::OnceReceiveFromServer() {
    // The exchange sets the flag and tells whether it was set before, so the screen is built once
    // until something clears guiready. _playing is set first, since isPlaying is asked right after
    // this block.
    if (!std::exchange(ServerController::Instance->flagsCounter.guiready, true)) {
        _playing = true;
        AskPanel::Instance->DestroyAllAsk();
        menus().menuGameSettings->ActionHidePanel();
        StartGUIGame();
    }
    if (!isPlaying())
        return;

    // The state is shown before the end is tested, so the last word is on the board and in the
    // history even when the game is over.
    showState();
    typeOverCondition = GameOverCondition();
    if (typeOverCondition == TypeOverCondition::none)
        strip().OpenLocalPlayer();
    else
        EndGame();
    Tutorial::Build().TutorialStart();
    // The kept messages are taken out of the list before they are handed on, so the next state
    // does not bring them again.
    NetActionMessage(std::exchange(_earlyMessages, {}));
}

// Leaves the board blocked and the buttons off; opening them is left to OpenLocalPlayer, which
// OnceReceiveFromServer calls if the game is not over. The badges are made before ReMakeGui, which
// places them.
void GameController::StartGUIGame() {
    menus().ShowGameLayer();
    AudioController::Instance->PlayStartGame();
    toast(LocalizationText::index3_3());

    board().SetBoard();
    board().BlockField();
    board().ShadowField->ActionForceHidePanel();

    ServerController::Instance->PlayersOnlineIndexes();
    ServerController::Instance->DistributeStatisticsToPlayers();
    strip().MakePlayers();
    strip().SetPlayersIcon();

    buttonBar().ActiveInGameButton();
    buttonBar().InteractableInGameButtons(false);
    buttonBar().CheckCountMiss(false);
    history().Prepare();
    GUIController::Instance->ReMakeGui();
    menus().menuMiniConfig->SetConfig();

    buttonBar().SetActionTimer_Text();
    buttonBar().SetActionDirection();
    buttonBar().SetActionHowTurn();
    showFullTime();
    topBar().ShowTypeTurn();
}

void GameController::showState() const {
    refreshState();
    history().showLastWord();
}

void GameController::refreshState() const {
    board().PrepareField();
    history().UpdateHistoryList();
    strip().UpdatePlayers();
}

void GameController::showFullTime() const {
    topBar().UpdateTimerText(TickController::GetTimeFormat(game().gameSettings.timer));
}

void GameController::TurnAccepted(const ComposedWord& composedWord) {
    if (!isPlaying())
        return;
    AudioController::Instance->PlayAddedWord();
    buttonBar().CheckCountMiss(false);
    // The word must be recorded before scoreWord, which works out the score from the recorded
    // words. It is entered under the present turn index, so this also has to come before NextTurn.
    coreController.composedWordController.AddWord(composedWord.word, composedWord.composed, game().playerturnindex,
                                                  composedWord.insertLetter.letter,
                                                  composedWord.insertLetter.indexinword);
    // Taken before NextTurn moves the turn on; the messages below are about the player who made
    // the word, not the one who follows.
    Player& mover = turnPlayer();
    const bool bestWord = scoreWord(composedWord.word);
    // When this holds, the turn is not passed on; a best word is still announced.
    if (Tutorial::Build().EndGame()) {
        announceBestWord(mover, bestWord);
        return;
    }
    NextTurn();
    // The word that ends a game leaves the word to the result.
    if (!isPlaying() || typeOverCondition != TypeOverCondition::none)
        return;
    announceBestWord(mover, bestWord);
    GUIController::Instance->ViewMotivationMessage(mover);
}

void GameController::announceBestWord(const Player& player, bool bestWord) {
    if (bestWord)
        toast(escapeRichText(player.pname) + "\n" + LocalizationText::index40_6());
}

// Brings the turn player's standing up to date after a word and tells whether to announce it as
// the best one. The comparison uses the old best word, so it comes before that is overwritten.
bool GameController::scoreWord(const std::string& word) {
    Player& player = turnPlayer();
    PlayerGameScore& standing = player.playerGameScore;
    const auto best = CoreScoreController::CompareBestWord(word, standing.bestword);

    // Worked out from the whole list of the player's words, not added to the old score, so it
    // cannot drift from the record. The rating follows because it is given the player with this
    // new score.
    standing.score = coreController.composedWordController.GetResultWord(player.index);
    standing.date = localNow().text();
    standing.rating = coreController.scoreController.CalculateScoreRating(player);
    standing.bestword = best.word;
    standing.skipturn = 0;
    return best.isIncoming;
}

// Closes the turn before passing it on: the clock is stopped and the buttons and board are shut,
// so nothing more can be played while the move is handled. OpenLocalPlayer allows the clock again.
void GameController::NextTurn() {
    ServerController::Instance->isAllowTimer = false;
    buttonBar().InteractableInGameButtons(false);
    board().BlockField();
    // The next refresh of the clock may be a second away.
    showFullTime();
    coreController.playersController.NextPlayerInList();
    // The last move of a game saves it, erases it and counts it. A power cut must not fall between those.
    const Preferences::Batch wholeMove(preferences());
    // The batch above has a name and so lasts until the method returns, which puts this whole call
    // inside it. The next player is already chosen, so the state handled here is the one after the
    // move.
    ServerController::Instance->TurnToServer();
}

// Does not rebuild the board or the history, unlike OnceReceiveFromServer. Players who are out are
// dealt with before the clock takes the time from the game.
void GameController::ReceiveFromServer() {
    if (!isPlaying())
        return;
    strip().UpdatePlayers();
    CheckTurnPlayerIsOut();
    TimerControllerLocalData(game().timestreamsecond);
    board().ShowTimeLeft();
}

} // namespace lt
