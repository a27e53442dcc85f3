#pragma once

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "model/game/players.h"

namespace lt {

class MenuScoreItem;
class ScrollView;

/// Where the rows of one kind of table come from. They go when the source is disabled or destroyed.
class MenuBaseScores : public Component {
public:
    /// Nothing when the results cannot be had.
    using Answer = std::function<void(std::optional<std::vector<Player>>)>;

    Template<MenuScoreItem> pref_resultitem;
    Ref<ScrollView> scrollRect;      ///< its content stacks the rows
    std::vector<bool> selectedscore; ///< for each board size, whether it has results
    bool isDiagonal = false;
    std::vector<Player> resultplayerslist;
    std::vector<Ref<MenuScoreItem>> listitem;
    int place = 0; ///< of the last row

    /// Answers at once, later or never.
    virtual void GetScoreByFieldSize(int sizeIndex, Answer answer) = 0;
    /// Fills `selectedscore`.
    virtual void MakeSelector() = 0;
    /// Replaces the rows.
    virtual void SetStatistics(ScrollView& scroll, std::vector<Player> players) = 0;
    void ClearList();

protected:
    void onDisable() override { ClearList(); }

    void beginRows(ScrollView& scroll);
    MenuScoreItem& addRow(const Player& player);
    /// A row of a best-results table, with the next place. It pops in after those above it.
    MenuScoreItem& AddStatisticsList(Player player);
    static Vec2i boardSize(int sizeIndex);
};

} // namespace lt
