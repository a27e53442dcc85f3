#pragma once

#include "engine/scene/node.h"
#include "model/core_controller.h"
#include "model/online/replies.h"

namespace lt {

/// Runs one game: builds its screen, records words, passes the turn, watches the move timer and ends the game.
/// Before a game's first state and after its stop, nothing that arrives changes it.
class GameController : public Component {
public:
    enum class TypeOverCondition {
        none,
        fullfield,
        oneskipturn, ///< fewer than two players remain
        oneingame,   ///< reserved
    };

    static inline Ref<GameController> Instance;
    static Ref<GameController> Build() { return Instance; }

    CoreController& coreController = CoreController::CoreBuild();
    /// Keeps the last game's value until the next game's first state.
    TypeOverCondition typeOverCondition = TypeOverCondition::none;

    TypeOverCondition GetTypeOverCondition() const { return typeOverCondition; }
    /// From a game's first state until it is stopped or discarded.
    bool isPlaying() const;

    /// The game record holds a new state.
    void OnceReceiveFromServer();
    /// The one way in for a word, whoever found it. It is played for the turn player.
    void TurnAccepted(const ComposedWord& composedWord);
    /// A local player's or a robot's turn opens inside this call.
    void NextTurn();
    /// The remaining seconds were refreshed.
    void ReceiveFromServer();
    void TimerControllerLocalData(int timer);
    TypeOverCondition GameOverCondition() const;
    /// Leaves the save slot alone, so that the game can be continued.
    void StopGame();
    /// Stops the game and settles it, once. After news that the player is to read first, such as a departure, the
    /// result waits `newsSeconds`, and the last word, which has stood on the board since it came, is not replayed.
    void EndGame(float newsSeconds = 0);

    void NetActionMessage(const std::vector<NetTable::TableMessage>& messages);
    void NetActionOnTablePlayerOut(const DataLogin& player);
    void CheckTurnPlayerIsOut();
    /// Drops the chat lines that wait for the first state of a table that never began.
    void forgetEarlyMessages() { _earlyMessages.clear(); }

protected:
    void awake() override { Instance = this; }
    void start() override;

private:
    void StartGUIGame();
    /// Whether the word is the player's best of the game so far.
    bool scoreWord(const std::string& word);
    static void announceBestWord(const Player& player, bool bestWord);
    void showState() const;
    /// The same, but the last word's path is not replayed.
    void refreshState() const;
    void showFullTime() const;
    void closeGameScreen() const;
    void settle(float delay, float newsSeconds);
    void showChatLine(const NetTable::TableMessage& message) const;

    bool _playing = false;
    std::vector<NetTable::TableMessage> _earlyMessages;
};

} // namespace lt
