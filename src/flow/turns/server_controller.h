#pragma once

#include "engine/scene/node.h"
#include "model/core_controller.h"
#include "model/online/replies.h"

#include <optional>
#include <set>

namespace lt {

/// Stands between the turn cycle and whoever decides the next state: this device, or the game server.
class ServerController : public Component {
public:
    struct FlagsCounter {
        int sendclaim = 0;     ///< complaints sent during this game
        bool guiready = false; ///< the first state has built the game screen

        void DropOnlineSenderCounter() { *this = {}; }
    };

    static inline Ref<ServerController> Instance;
    static Ref<ServerController> Build() { return Instance; }

    /// The game's `timestreamsecond` was refreshed.
    static inline Signal<> ReceiveFromServer;
    /// The game record holds a new state.
    static inline Signal<> OnceReceiveFromServer;

    CoreController& coreController = CoreController::CoreBuild();
    bool isAllowTimer = true; ///< the move timer may act on the open turn
    FlagsCounter flagsCounter;

    bool& AllowTimer() { return isAllowTimer; }

    /// Starts the game that the caller has set up or loaded. Online it makes a table; the polls bring the first state.
    void RunGame();
    void DropBeforRun();
    /// Saves the state and hands on the turn, which has already moved to the next player.
    void TurnToServer();
    /// Online, only the turn player's device skips.
    void SkipTurn();
    void StopServer();

    void PlayersOnlineIndexes();
    /// Puts the player out with no score, whatever later states say.
    void recordDeparture(const std::string& netindex);
    void DistributeStatisticsToPlayers();
    void SaveStatistics();

    GameOnlineData MakeOnlineData() const;
    /// The state must be valid for the current game.
    void MakeFromOnlineData(const GameOnlineData& data);

    void TickControllerLocalData();
    void NetActionOnTable(const NetTable& table);
    /// The player's connection was interrupted when last heard of.
    bool wasInterrupted(const std::string& netindex) const;
    /// Drops a state that does not fit the game, and one that only repeats the last.
    void NetActionOnTableData(const std::string& json);

protected:
    void awake() override { Instance = this; }
    void start() override;

private:
    void makeTable();
    void reportTime(int secondsUsed);
    void keepDepartedOut();
    /// Tells of each other player whose connection is interrupted or back.
    void noteInterruptions(const std::vector<DataLogin>& present);
    void fetchStatistics(const std::string& netindex, const std::string& scorename);

    int _epoch = 0; ///< changes whenever a game starts or stops, so that a late reply can tell
    std::optional<GameOnlineData> _lastReceived;
    std::set<std::string> _departed;
    std::set<std::string> _interrupted; ///< by netindex
};

} // namespace lt
