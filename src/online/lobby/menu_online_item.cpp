/*
 * Turns a table from the server into the two texts of a lobby row: the marked player names, and
 * the settings with the seat count. tableSettings decides whether the settings sent with a table
 * can be used, and show falls back to the seat count alone when they cannot.
 */
#include "online/lobby/menu_online_item.h"

#include "base/unicode.h"
#include "engine/controls/button.h"
#include "engine/graphics/label.h"
#include "flow/turns/tick_controller.h"
#include "model/game/validation.h"
#include "online/client/net_controller.h"
#include "text/rich_tags_text.h"
#include "ui/sound/ui_on_click.h"

#include <fmt/core.h>

namespace lt {
namespace {

// The name is escaped before the tags are added, since escaping afterwards would spoil the tags
// too. A local player who is also marked as a friend gets both, bold around underline.
std::string markedName(const DataLogin& player) {
    std::string name = escapeRichText(player.playername);
    if (player.isFriend)
        name = RichTagsText::TagUnderline(name);
    return player.netindex == NetController::Build()->localplayer.netindex ? RichTagsText::TagBold(name) : name;
}

/// "D 02:00 5X5" with diagonal moves, "02:00 5X5" without: no line begins with a blank.
std::string settingsText(const GameSettings& settings) {
    // Without diagonal moves the first field is empty and the format starts with a blank, which
    // trimmed removes.
    return trimmed(fmt::format("{} {} {}X{}", settings.diagonal ? "D" : "",
                               TickController::GetTimeFormat(settings.timer), settings.fieldsize.x,
                               settings.fieldsize.y));
}

} // namespace

// The info text has to parse and also agree with the table's own numbers. For 4 seats, settings
// for 4 players and a list of 3 pass; settings for 2, or a list of 5, give nullopt.
std::optional<GameSettings> tableSettings(const NetTable::NetData& table) {
    auto settings = fromJson<GameSettings>(table.info);
    const bool playable = settings && isValid(*settings) && settings->gametype == GameType::online &&
                          settings->countplayers == table.config.playerscount &&
                          std::ssize(table.playerslist) <= settings->countplayers;
    return playable ? settings : std::nullopt;
}

void MenuOnlineItem::show(const NetTable::NetData& table) {
    std::vector<std::string> names;
    std::ranges::transform(table.playerslist, std::back_inserter(names), markedName);
    SetPlayersInfo(join(names, ", "));

    const auto settings = tableSettings(table);
    SetSettingInfo((settings ? settingsText(*settings) : "") + " " +
                   fmt::format("{0}/{1}", names.size(), table.config.playerscount));
}

// The click sound is a separate component on the same node, so it is switched off as well;
// otherwise a blocked row could still sound.
void MenuOnlineItem::BlockButton() {
    Button_tap->setEnabled(false);
    Button_tap->node().get<UIOnClick>()->setEnabled(false);
}

void MenuOnlineItem::AddTapIcon(std::function<void()> action) {
    Button_tap->onClick.set(std::move(action));
}

void MenuOnlineItem::SetPlayersInfo(const std::string& text) {
    playersnames->setText(text);
}

void MenuOnlineItem::SetSettingInfo(const std::string& text) {
    gamesetting->setText(text);
}

} // namespace lt
