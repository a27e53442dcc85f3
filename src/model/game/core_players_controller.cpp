/*
 * Sets up the seats of the current game, passes the turn between them and owns the robot's word
 * search. Setup has an order: MakeData creates the seats, SetTypePlayers decides who is a robot,
 * and SetNamePlayers relies on those types. Turn changes and the preview of the next player share
 * nextActiveSeat, so they agree.
 */
#include "model/game/core_players_controller.h"

#include "base/random.h"
#include "base/unicode.h"
#include "model/core_controller.h"
#include "text/localization_text.h"

#include <algorithm>

namespace lt {
namespace {

constexpr int shortestRobotLimit = 3;
constexpr int hardRobotLimit = 20;

// Seats 0 and 1 get the bare name; seat 2 gets it with "2" appended.
std::string robotName(size_t seat) {
    return LocalizationText::index35_5() + (seat < 2 ? "" : std::to_string(seat));
}

} // namespace

std::vector<Player>& CorePlayersController::seats() const {
    return coreController.game.players.playerslist;
}

Logic& CorePlayersController::NewLogic() {
    // The new search is constructed before the old one is destroyed. References from an earlier
    // call dangle afterwards.
    logic = std::make_unique<Logic>(coreController);
    return *logic;
}

void CorePlayersController::StopLogic() {
    if (logic)
        logic->StopLogic();
}

// The last entry of the level list gives the hard limit, and levels from 1 up to it give 4, 5 and
// so on. Anything below 1 is automatic and needs a played entry, because GetLastCompose throws on
// an empty list. After a skip the last length is 0, and the lower bound lifts the limit to 3.
int CorePlayersController::SelectLevelBot(int level) const {
    if (level >= std::ssize(LocalizationText::index31_1()) - 1)
        return hardRobotLimit;
    if (level >= 1)
        return shortestRobotLimit + level;
    // Auto keeps pace with the last move.
    const int lastLength = letterCount(coreController.composedWordController.GetLastCompose().word);
    return std::max(lastLength + randomInt(-2, 1), shortestRobotLimit);
}

void CorePlayersController::MakeData() {
    // Pointers and references to the former players become invalid here, and their scores and
    // names are gone.
    seats().clear();
    for (int seat = 0; seat < coreController.game.gameSettings.countplayers; ++seat)
        seats().push_back({.index = seat});
}

void CorePlayersController::SetTypePlayers() {
    for (Player& player : seats()) {
        switch (coreController.game.gameSettings.gametype) {
        case GameType::single:
        case GameType::tutorial:
            player.playertype = player.index == 0 ? PlayerType::local : PlayerType::npc;
            if (player.playertype == PlayerType::npc)
                player.netindex = "NPC";
            break;
        case GameType::friends: player.playertype = PlayerType::local; break;
        case GameType::online: player.playertype = PlayerType::online; break;
        case GameType::none: break;
        }
    }
}

void CorePlayersController::SetNamePlayers(const std::vector<std::string>& namelist) {
    // The callback does the naming itself, so it has to run before the list is applied.
    if (nameTutorialPlayers && nameTutorialPlayers())
        return;
    // Surplus names are ignored, and seats beyond the end of the list keep the name they have.
    for (size_t seat = 0; seat < std::min(seats().size(), namelist.size()); ++seat)
        seats()[seat].pname = seats()[seat].playertype == PlayerType::npc ? robotName(seat) : namelist[seat];
}

// Tries each seat once, the current one last. With three seats, the turn at 2 and seat 0 out, it
// passes 0 and returns 1. A turn index of -1, as in a new game, makes seat 0 the first candidate.
// Without seats the loop is skipped, which avoids a division by zero, and the callers that use at
// then throw.
int CorePlayersController::nextActiveSeat() const {
    const int count = static_cast<int>(seats().size());
    int seat = coreController.game.playerturnindex;
    for (int step = 0; step < count; ++step) {
        seat = (seat + 1) % count;
        if (seats()[seat].inGame())
            break;
    }
    return seat;
}

void CorePlayersController::NextPlayerInList() {
    coreController.game.playerturnindex = nextActiveSeat();
}

Player& CorePlayersController::GetNextActivePlayerInList() const {
    return seats().at(nextActiveSeat());
}

Player& CorePlayersController::GetTurnPlayer() const {
    return seats().at(coreController.game.playerturnindex);
}

Player* CorePlayersController::GetPlayerByIndex(int index) const {
    return index >= 0 && index < std::ssize(seats()) ? &seats()[index] : nullptr;
}

Player* CorePlayersController::GetPlayerByNetIndex(std::string_view netindex) const {
    // Robots share one id, so a search for it yields the first of them.
    const auto found = std::ranges::find(seats(), netindex, &Player::netindex);
    return found == seats().end() ? nullptr : &*found;
}

bool CorePlayersController::OnePlayerInGame() const {
    return std::ranges::count_if(seats(), &Player::inGame) < 2;
}

} // namespace lt
