/*
 * Builds one row of a score table: a badge at the left, statistics and rating stars beside it, a
 * medal and a result ribbon at the right. Medal and ribbon start hidden, and MenuScoreItem holds
 * the references through which the row is filled in.
 */
#include "screens/menus/score_row.h"

#include "flow/players/gui_player.h"
#include "menus/scores/menu_score_item.h"
#include "screens/common/common.h"
#include "screens/game/badge.h"
#include "screens/style.h"
#include "ui/labels/rich_link_detector.h"
#include "ui/widgets/rating_star_controller.h"

namespace lt {
using namespace style;
namespace {

constexpr float inset = 20;
constexpr float medalSize = 72;
/// Wider than on the game screen, to hold a whole name.
constexpr Vec2 wideBadge{216, badgeSize.y};
/// Where the text begins, to the right of the badge.
constexpr float textLeft = inset + wideBadge.x + inset;

void medal(MenuScoreItem& row) {
    Node& disc = row.node().addChild("medal").pin(anchor::topRight, {-inset, -inset}, {medalSize, medalSize});
    row.medal = card(disc, paper, medalSize / 2);
    row.Place = label(disc, "Place", {}, valueText);
    row.Place->node().stretch(Insets::all(8));
    disc.setActive(false);
}

void ribbon(MenuScoreItem& row) {
    Node& band = row.node().addChild("ribbon").pin(anchor::bottomRight, {-inset, inset}, {160, 52});
    plate(band, berry, 26);
    row.Result = label(band, "Result", {}, colored(sized(valueText, 30), paper));
    row.Result->node().stretch(Insets::symmetric(12, 0));
    band.setActive(false);
}

MenuScoreItem& scoreRow(Node& node) {
    auto& row = node.add<MenuScoreItem>();
    row.BG = card(node);
    row.gUIPlayer = badgeTemplate().embed(node);
    row.gUIPlayer->node().pin(anchor::left, {inset, 0}, wideBadge);

    TextStyle statistics = leftAligned(sized(bodyText, 25));
    statistics.verticalAlign = VerticalAlign::top;
    row.Info = label(node, "Info", {}, statistics);
    // The text begins at 20 + 216 + 20 = 256 and ends 76 above the bottom. That is 4 over the
    // ribbon, whose top is at 20 + 52 = 72.
    row.Info->node().stretch({textLeft, inset - 4, inset, inset + 56}).add<RichLinkDetector>();

    row.ratingstarcontroller = ratingStarsTemplate(34).embed(node);
    // Raised by 9, the stars share their middle line with the ribbon: 29 + 34 / 2 = 46 and 20 + 52
    // / 2 = 46.
    row.ratingstarcontroller->node().pin(anchor::bottomLeft, {textLeft, inset + 9}, {170, 34});
    medal(row);
    ribbon(row);
    return row;
}

} // namespace

Template<MenuScoreItem> scoreRowTemplate() {
    // 232 + 2 * 20 = 272 high, so the badge keeps 20 free above and below.
    return {"scoreRow", {656, badgeSize.y + 2 * inset}, scoreRow};
}

} // namespace lt
