/*
 * Deals the rows into two columns by player. The left and right lists record who got what, and
 * their sizes decide where the next row goes and how tall the content is, except in the ladder
 * view, where each row has a line of its own.
 */
#include "flow/history/word_list_twins.h"

#include "flow/players/gui_players_controller.h"
#include "model/config/core_config_controller.h"
#include "ui/tweens/graphic_tweens.h"

namespace lt {
namespace {

enum class View { oneColumn, near, toPlayers, ladder };

View chosenView() {
    return static_cast<View>(configuration().selectWordsList);
}

} // namespace

void WordListTwins::Prepare() {
    LayerLiner = prefLayerLiner.instantiate(*ScrollHistory->content).stretch();
}

void WordListTwins::ClearHistory() {
    ShowWordsList::ClearHistory();
    // These lists refer to rows that the base class has just destroyed, so they are emptied with
    // them.
    historeLabelsListLeft.clear();
    historeLabelsListRight.clear();
}

void WordListTwins::onDestroy() {
    ShowWordsList::onDestroy();
    destroyNode(LayerLiner);
}

void WordListTwins::place(HistoreLabel& row, const ComposedWord& entry) {
    if (entry.PlayerIndex < 0)
        return;
    const bool left = entry.PlayerIndex == GUIPlayersController::Instance->firstidex;
    auto& column = left ? historeLabelsListLeft : historeLabelsListRight;
    const size_t rowsAbove = chosenView() == View::ladder ? row.index : column.size() + 1;
    column.emplace_back(row);

    // Anchored to a half each, the columns follow the window's width.
    const Vec2 corner = left ? anchor::topLeft : anchor::topRight;
    row.node().setAnchors(left ? corner : anchor::top, left ? anchor::top : corner).setPivot(corner);
    row.node().setAnchoredPosition({0, -pitch() * rowsAbove});

    const bool outwards = chosenView() == View::toPlayers;
    // In the toPlayers view the left column aligns left and the right one right; in the other
    // views both turn towards the divider.
    row.Label->setAlign(left == outwards ? TextAlign::left : TextAlign::right);
    row.Label->setMargin(Insets::symmetric(7, 0));
}

size_t WordListTwins::depth() const {
    if (chosenView() == View::ladder)
        return historeLabelsList.size();
    // The added 1 is the line of the starting word.
    return std::max(historeLabelsListLeft.size(), historeLabelsListRight.size()) + 1;
}

void WordListTwins::highlight(Node& marker) {
    auto& fill = marker.getOrAdd<AnimateBaseFillGUI>();
    fill.Timer = 0.5f;
    fill.RunAnimateBegin();
}

} // namespace lt
