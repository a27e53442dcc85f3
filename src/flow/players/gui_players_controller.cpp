/*
 * Builds the strip of player badges, keeps them up to date, lays them out and scrolls a chosen one
 * into view. MakePlayers fills itemlist in the order of playerslist, and the other methods find a
 * badge by its player's index, so the two must agree. RePlaceGUIPlayers sets the positions and the
 * content width that MovingPlaceIconContent reads, so layout comes before scrolling. It also sets
 * firstidex, the seat shown leftmost, which the two-column history takes for its left column.
 */
#include "flow/players/gui_players_controller.h"

#include "flow/parts.h"
#include "flow/screen/glide.h"
#include "menus/scores/menu_scores.h"
#include "online/chat/popup_message_chat.h"
#include "online/client/net_controller.h"
#include "online/lobby/menu_online.h"
#include "ui/tweens/animate_image_gui.h"

#include <fmt/core.h>

namespace lt {

using namespace parts;

void GUIPlayersController::awake() {
    Instance = this;
    constexpr Vec2i grid{4, 1};
    const Sprite sheet = Sprite::load("Roboticons/roboticon");
    for (int frame = 0; frame < grid.x * grid.y; ++frame)
        spriteslistrobot.push_back(sheet.frame(frame, grid));
}

void GUIPlayersController::start() {
    listen(PopupMessageChat::IndicatorMessage,
           [this](bool unread, const Player& player) { IndicatorMessage(unread, player); });
}

void GUIPlayersController::onDisable() {
    // A flip-book's timer would keep waking the loop behind the menus.
    for (auto* flipBook : node().getAllInChildren<AnimateImageGUI>())
        flipBook->RunAnimate({});
}

// An index outside the strip gives null, so callers can pass -1 for no player and test only the
// result.
Ref<GUIPlayer> GUIPlayersController::GetPlayerByIndex(int index) const {
    return index >= 0 && index < std::ssize(itemlist) ? itemlist[index] : nullptr;
}

void GUIPlayersController::MakePlayers() {
    destroyNodes(itemlist);
    for (const Player& player : game().players.playerslist) {
        GUIPlayer& badge = prefitem.instantiate(*ScrollPlayers->content);
        itemlist.emplace_back(badge);
        badge.ShowAction(false);
        // The handler keeps the seat and looks the player up at the tap, so it never holds a
        // reference into a player list that has since changed.
        badge.AddTapIcon([this, seat = player.index] {
            if (const Player* tapped = coreController.playersController.GetPlayerByIndex(seat))
                MenuOnline::Instance->SetSelectedPlayerPanel(*tapped);
        });
    }
}

void GUIPlayersController::UpdatePlayers() {
    // The strip can be older than the player list. Until MakePlayers has run for the new list, an
    // index might lie past the last badge.
    if (itemlist.size() != game().players.playerslist.size())
        return;
    for (Player& player : game().players.playerslist) {
        player.isFriend = NetController::Instance->isFriends(player);
        itemlist[player.index]->UpdateGui(player);
        MenuOnline::Instance->UpdatePlayerInfo(player.index);
    }
}

void GUIPlayersController::SetPlayersIcon() {
    for (const Player& player : game().players.playerslist) {
        const Ref<GUIPlayer> badge = GetPlayerByIndex(player.index);
        if (!badge)
            continue;
        GUIAvatar& avatar = *badge->avatar;
        // A robot gets the flip-book and an online player a requested picture; other types are
        // left as they are. The picture may arrive late, so whileAlive ties the callback to the
        // avatar that it refers to.
        if (player.playertype == PlayerType::npc)
            avatar.icon->node().getOrAdd<AnimateImageGUI>().RunAnimate(spriteslistrobot);
        else if (player.playertype == PlayerType::online)
            NetController::Instance->GetNetAvatar(player.netindex, whileAlive(avatar, [&avatar](const Sprite& picture) {
                                                      avatar.SetAvatarIcon(picture, true);
                                                  }));
    }
}

void GUIPlayersController::ShowPlayerTurn() {
    for (int seat = 0; seat < std::ssize(itemlist); ++seat)
        itemlist[seat]->avatar->marker->node().setActive(seat == game().playerturnindex);
    MovingPlaceIconContent(game().playerturnindex);
}

void GUIPlayersController::IndicatorMessage(bool unread, const Player& player) const {
    if (const Ref<GUIPlayer> badge = GetPlayerByIndex(player.index))
        badge->SetMessage(unread);
}

float GUIPlayersController::badgeScale(float viewWidth) const {
    // Badges a little too wide for the strip shrink a little rather than leave the outer one cut at its edge.
    constexpr float spacing = 20;
    constexpr float tightSpacing = 16;
    constexpr float smallest = 0.85f;
    const auto count = static_cast<float>(itemlist.size());
    // Four badges 100 wide need 120 * 4 + 20 = 500. A view of 460 gives (460 - 80) / 400 = 0.95,
    // so they shrink; a view of 400 gives 0.8, below the smallest scale, so they keep full size
    // and the strip scrolls. Testing for a count of 0 here also keeps the division below from
    // dividing by zero.
    if ((prefitem.size.x + spacing) * count + spacing <= viewWidth || count == 0)
        return 1;
    const float fitting = (viewWidth - tightSpacing * (count + 1)) / (prefitem.size.x * count);
    return fitting >= smallest ? fitting : 1;
}

void GUIPlayersController::RePlaceGUIPlayers() {
    constexpr float spacing = 20;
    const int count = static_cast<int>(itemlist.size());
    const float viewWidth = ScrollPlayers->viewport->size().x;
    const float scale = badgeScale(viewWidth);
    const float width = prefitem.size.x * scale;
    float step = width + spacing;
    float margin = spacing;
    float contentWidth = step * count + spacing;
    if (scale < 1) {
        contentWidth = viewWidth;
        // Shrunk badges share the free room evenly: four of 95 in a view of 460 leave 80, which
        // makes five gaps of 16.
        margin = (viewWidth - width * static_cast<float>(count)) / static_cast<float>(count + 1);
        step = width + margin;
    } else if (viewWidth > contentWidth) {
        contentWidth = viewWidth;
        // Two badges go right to the outer edges: 100 wide in a view of 600, they stand at 0 and
        // 500. Three keep a margin of 20 and get a step of (600 - 40 - 100) / 2 = 230.
        margin = count == 2 ? 0 : spacing;
        // The max keeps a single badge from dividing by zero.
        step = (viewWidth - 2 * margin - width) / std::max(count - 1, 1);
    }
    ScrollPlayers->content->setSizeDelta({contentWidth, 0});

    const Player* own = localOnlinePlayer();
    // The user's own seat comes first and the others follow in seat order: with four players and
    // own seat 2, the places hold 2, 3, 0 and 1. Without a seat of one's own the row begins at 0.
    firstidex = own ? own->index : 0;
    for (int place = 0; place < count; ++place)
        itemlist[(firstidex + place) % count]
            ->node()
            .setScale({scale, scale})
            .setAnchoredPosition({margin + step * place, 0});
    // After a resize the content may stand beyond its new end.
    MovingPlaceIconContent(game().playerturnindex);
}

void GUIPlayersController::MovingPlaceIconContent(int playerindex) {
    const Ref<GUIPlayer> badge = GetPlayerByIndex(playerindex);
    if (!badge)
        return;
    const Node& content = *ScrollPlayers->content;
    const float scale = content.scale().x;
    const float viewWidth = ScrollPlayers->viewport->size().x;
    // The content's x runs from 0, its left end, down to the view's width less the content's. In a
    // view of 300 with a content of 600, a badge 100 wide at 300 gives 150 - 350 = -200, within
    // the limit of -300. A badge at 20 would give 80 and is held at 0.
    const float centred = viewWidth / 2 - (badge->node().anchoredPosition().x + badge->node().size().x / 2) * scale;
    RunAnimePlayersIconsContent({std::min(std::max(centred, viewWidth - content.sizeDelta().x * scale), 0.f), 0});
}

void GUIPlayersController::RunAnimePlayersIconsContent(Vec2 to) {
    // The old glide is stopped before the content is brought inside its borders, or it would go on
    // moving it. While the strip is inactive no new glide starts.
    AnimePlayerIcons.stop();
    SetContentInViewBorder(*ScrollPlayers);
    if (isActiveAndEnabled())
        AnimePlayerIcons = startRoutine(glide(ScrollPlayers->content, to, 0.3f));
}

void GUIPlayersController::EnabledScrollPlayers(bool on) {
    ScrollPlayers->setEnabled(on);
    ScrollPlayers->node().get<Image>()->setEnabled(on);
}

const Player* GUIPlayersController::GetGameResultPlayer(PlayerGameResult result) const {
    for (const Player& player : game().players.playerslist) {
        if (const Ref<GUIPlayer> badge = GetPlayerByIndex(player.index))
            badge->avatar->marker->node().setActive(false);
        if (player.playerGameScore.playerGameResult == result)
            return &player;
    }
    return nullptr;
}

const Player* GUIPlayersController::CheckGameResultCurrentPlayer(const Player* player) const {
    if (!player)
        return nullptr;
    // In a single game the user is a player of the local type; in other games it is the online
    // player logged in on this device. Anyone else's result gives null.
    const bool isUser = gameIs(GameType::single) ? player->playertype == PlayerType::local : isLocalOnline(*player);
    return isUser ? player : nullptr;
}

void GUIPlayersController::MakePlayerWin() {
    // The old mark is removed first, so a call that finds no winner leaves none showing.
    destroyNode(winnermark);
    const Player* winner = GetGameResultPlayer(PlayerGameResult::win);
    if (const Ref<GUIPlayer> badge = GetPlayerByIndex(winner ? winner->index : -1)) {
        winnermark = menus().menuScores->pref_winnericon.instantiate(badge->avatar->node());
        MovingPlaceIconContent(winner->index);
    }
}

std::string GUIPlayersController::getturncountof() const {
    const size_t count = game().players.playerslist.size();
    // With up to two players the text is empty; with three, turn index 0 reads (1/3).
    return count > 2 ? fmt::format("({}/{})", game().playerturnindex + 1, count) : "";
}

} // namespace lt
