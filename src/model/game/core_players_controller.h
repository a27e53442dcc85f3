#pragma once

#include "model/game/players.h"
#include "model/robot/logic.h"

#include <functional>
#include <memory>
#include <string_view>

namespace lt {

class CoreController;

/// The current game's seats and turn order, and the one word search that may be running.
class CorePlayersController {
public:
    explicit CorePlayersController(CoreController& root) : coreController(root) {}

    /// Ends the current search. The new one lasts until the next call.
    Logic& NewLogic();
    void StopLogic();
    /// The longest word that a robot of this level may play now.
    int SelectLevelBot(int level) const;

    /// Fills every seat with a new player.
    void MakeData();
    void SetTypePlayers();
    /// Robots take their own names, whatever the list says.
    void SetNamePlayers(const std::vector<std::string>& namelist);

    /// Moves the turn to the next player still in the game.
    void NextPlayerInList();
    /// Who would get the next turn; the turn player when nobody else can.
    Player& GetNextActivePlayerInList() const;
    /// Needs a game that is set up.
    Player& GetTurnPlayer() const;
    /// Null outside the list.
    Player* GetPlayerByIndex(int index) const;
    /// Null when nobody has it.
    Player* GetPlayerByNetIndex(std::string_view netindex) const;
    /// True when fewer than two players are left.
    bool OnePlayerInGame() const;

    CoreController& coreController;
    std::unique_ptr<Logic> logic;
    /// Set by the tutorial. Answers true when a tutorial is running and has named the players itself.
    std::function<bool()> nameTutorialPlayers;

private:
    std::vector<Player>& seats() const;
    int nextActiveSeat() const;
};

} // namespace lt
