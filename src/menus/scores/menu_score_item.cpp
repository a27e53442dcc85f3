/*
 * Fills one row of a score table. UpdtePlayerItem sets the badge, statistics and stars; the other
 * methods then adjust the row for the kind of table.
 */
#include "menus/scores/menu_score_item.h"

#include "flow/players/gui_player.h"
#include "flow/players/gui_players_controller.h"
#include "model/config/core_config_controller.h"
#include "ui/labels/rich_link_detector.h"
#include "ui/widgets/rating_star_controller.h"

namespace lt {

void MenuScoreItem::UpdtePlayerItem(const Player& player) {
    Info->setText(GUIPlayersController::GeneratePlayerStatistics(player.playerStatistics));
    Info->node().getOrAdd<RichLinkDetector>().namepanel = player.pname;
    ratingstarcontroller->FillRating(player.playerStatistics.rating);
    gUIPlayer->UpdateGui(player);
    gUIPlayer->pname->setMinFontSize(20);
    gUIPlayer->BlockButton();
    gUIPlayer->avatar->marker->node().setActive(false);
}

void MenuScoreItem::hideGameScore() {
    gUIPlayer->score->setEnabled(false);
    Node& name = gUIPlayer->pname->node();
    // The name's lower corner moves to where the score began, shifted by 8, while its upper corner
    // stays, so it spreads over the freed room.
    name.setOffsets(gUIPlayer->score->node().offsetMin() + Vec2{0, 8}, name.offsetMax());
    gUIPlayer->pname->setOverflow(Overflow::wrap);
    gUIPlayer->pname->setFontSize(30);
}

void MenuScoreItem::showPlace(int place) {
    constexpr std::array podium{Color::rgb(0xf6b92b), Color::rgb(0xd5dae2), Color::rgb(0xe9b184)};
    Place->setText(std::to_string(place));
    // Places count from 1: place 1 takes the first colour, 3 the last, and 4 is white. A place
    // below 1 is out of range.
    medal->setColor(place <= std::ssize(podium) ? podium.at(place - 1) : colors::white);
    medal->node().setActive(true);
}

void MenuScoreItem::showResult(const std::string& text) {
    Result->setText(text);
    Result->node().parent()->setActive(!text.empty());
}

void MenuScoreItem::highlight() {
    // Takes the first theme in the list, which must not be empty.
    BG->setColor(CoreConfigController::CoreBuild().Themes.ThemeList.front().BGRGBAColor);
}

} // namespace lt
