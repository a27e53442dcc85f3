#include "menus/scores/menu_base_scores.h"

#include "engine/controls/scroll_view.h"
#include "flow/players/gui_player.h"
#include "menus/scores/menu_score_item.h"
#include "model/game/options.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {
namespace {

void popIn(Node& row, float delay) {
    auto& grow = row.getOrAdd<AnimateBaseScaleGUI>();
    grow.animationCurve = AnimationCurves::Build()->Spring;
    grow.DelayRandomVector = AnimateBase::Single2Vector(delay);
    grow.RunAnimateBegin();
}

} // namespace

void MenuBaseScores::ClearList() {
    destroyNodes(listitem);
}

void MenuBaseScores::beginRows(ScrollView& scroll) {
    ClearList();
    scrollRect = scroll;
    place = 0;
}

MenuScoreItem& MenuBaseScores::addRow(const Player& player) {
    MenuScoreItem& row = *listitem.emplace_back(pref_resultitem.instantiate(*scrollRect->content));
    row.UpdtePlayerItem(player);
    row.gUIPlayer->SetLevel("");
    return row;
}

MenuScoreItem& MenuBaseScores::AddStatisticsList(Player player) {
    // Rows far below the screen's edge do not keep someone who scrolls down waiting.
    constexpr float longestDelay = 1;
    const float delay = std::min(0.1f * static_cast<float>(listitem.size()), longestDelay);
    // How the player's first game went is stored with the statistics, and is no part of them.
    player.playerGameScore = {};
    MenuScoreItem& row = addRow(player);
    popIn(row.node(), delay);
    row.showPlace(++place);
    row.hideGameScore();

    GUIPlayer& badge = *row.gUIPlayer;
    badge.LikersBG->setActive(player.likerscount > 0);
    badge.Likercount->setText(std::to_string(player.likerscount));
    return row;
}

Vec2i MenuBaseScores::boardSize(int sizeIndex) {
    const int side = options::boardSides.at(sizeIndex);
    return {side, side};
}

} // namespace lt
