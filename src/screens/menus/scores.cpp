/*
 * Builds the screen of score tables and the sources that fill it. The choices stand at the top,
 * the rows in the middle and the buttons in the footer. menuBaseScores gets a template for each
 * kind of source; a source's component is made only when its template is used, and it then
 * receives the template of a score row, so one row layout serves them all.
 */
#include "menus/scores/menu_score_item.h"
#include "menus/scores/menu_scores.h"
#include "menus/scores/score_sources.h"
#include "screens/common/common.h"
#include "screens/game/badge.h"
#include "screens/menus/menu_screens.h"
#include "screens/menus/score_row.h"
#include "screens/style.h"
#include "ui/widgets/my_dropdown.h"
#include "ui/widgets/toggle_menu.h"
#include "ui/widgets/waiter.h"

namespace lt {
using namespace style;
namespace {

// Each source type is answered as its base, so that the different templates fit into one list.
template <class Source>
Template<MenuBaseScores> source() {
    return {"source", {}, [](Node& node) -> MenuBaseScores& {
                auto& made = node.add<Source>();
                made.pref_resultitem = scoreRowTemplate();
                // Only BaseScoreResult gets the winner's mark here. The test is made at compile
                // time, so the other types need no such member.
                if constexpr (std::is_same_v<Source, BaseScoreResult>)
                    made.pref_winnericon = winnerMarkTemplate();
                return made;
            }};
}

void choices(MenuScores& scores, Node& parent) {
    Node& block = column(parent, gap, {margin, 0, margin, gap});
    scores.labelscoreboard = block;
    HorizontalLayout& table = line(block.addChild("table"));
    table.alignment = anchor::bottomLeft;
    scores.SelectFieldSize = markedDropdown(table.node(), "SelectFieldSize");
    // The weights 5 and 6 divide the row: of 1100 to share, the dropdown takes 500 and the switch
    // 600.
    grow(scores.SelectFieldSize->node(), 5);
    scores.ToggleDiagonal = toggleRow(table.node(), "ToggleDiagonal", {"Диагональ", "Diagonal"});
    grow(scores.ToggleDiagonal->node(), 6);

    // After a game the two are plain values, and as such stay readable.
    scores.SelectFieldSize->tMP_Dropdown->disabledTint = colors::white;
    scores.ToggleDiagonal->tMP_toggle->disabledTint = colors::white;
}

void footer(MenuScores& scores, Node& row) {
    scores.RobotInScore = toggleRow(row, "RobotInScore", {"Показывать робота", "Show the robot"});
    grow(scores.RobotInScore->node());
    scores.buttonmenu = primaryButton(row, "buttonmenu", {"Меню", "Menu"});
    grow(scores.buttonmenu->node());
    scores.Button_fortuna = roundButton(row, "Button_fortuna", "donut_large", berry);
}

} // namespace

MenuScores& scoresScreen(Node& parent) {
    auto& scores = panel<MenuScores>(parent, "menuScores");
    const Page screen = page(scores, {});
    scores.label = screen.title;
    stack(screen.body, 0);
    choices(scores, screen.body);

    // The list, the sign and the waiter lie over one another in this one area, which takes the
    // height that the choices leave.
    Node& table = grow(screen.body.addChild("rows"));
    scores.scrollRect = scrollColumn(table, "scrollRect");
    scores.sign = themed(label(table, "sign", {}, bodyText));
    scores.sign->node().stretch({2 * margin, 0, 2 * margin, 0});
    // As a child of the sign, the icon shows and hides with it.
    icon(scores.sign->node(), "emoji_events", 160, gold).node().setAnchoredPosition({0, 150});
    scores.PanelWaiter = waiterInPlace(table, "PanelWaiter");
    footer(scores, screen.footer);

    scores.pref_winnericon = winnerMarkTemplate();
    scores.menuBaseScores = {source<BaseScoreLocalFriends>(), source<BaseScoreLocalRobot>(), source<BaseScoreOnline>(),
                             source<BaseScoreResult>()};
    return scores;
}

} // namespace lt
