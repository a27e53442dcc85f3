#pragma once

#include "menus/scores/menu_base_scores.h"
#include "model/game/game.h"

namespace lt {

/// The tables that this device keeps for one game type.
class BaseScoreLocal : public MenuBaseScores {
public:
    void GetScoreByFieldSize(int sizeIndex, Answer answer) override;
    void MakeSelector() override;
    void SetStatistics(ScrollView& scroll, std::vector<Player> players) override;

protected:
    explicit BaseScoreLocal(GameType type) : _type(type) {}

private:
    std::string tableKey(int sizeIndex) const;

    GameType _type;
};

class BaseScoreLocalRobot : public BaseScoreLocal {
public:
    BaseScoreLocalRobot() : BaseScoreLocal(GameType::single) {}
};

class BaseScoreLocalFriends : public BaseScoreLocal {
public:
    BaseScoreLocalFriends() : BaseScoreLocal(GameType::friends) {}
};

/// The server's top list, under the user's own row.
class BaseScoreOnline : public MenuBaseScores {
public:
    void GetScoreByFieldSize(int sizeIndex, Answer answer) override;
    void MakeSelector() override;
    void SetStatistics(ScrollView& scroll, std::vector<Player> players) override;

private:
    void addOwnRow(const Player& player);
};

/// The ranked players of the game that has ended.
class BaseScoreResult : public MenuBaseScores {
public:
    Template<> pref_winnericon;

    void GetScoreByFieldSize(int, Answer answer) override { answer(resultplayerslist); }
    void MakeSelector() override { selectedscore.clear(); }
    void SetStatistics(ScrollView& scroll, std::vector<Player> players) override;

private:
    void AddGameScoreList(const Player& player);
};

} // namespace lt
