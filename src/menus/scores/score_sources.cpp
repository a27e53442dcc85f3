/*
 * Supplies the players and rows for the local, online and result tables. A source first says which
 * board sizes have results, then answers a request for one size, and later turns the players into
 * rows. Local lists come from saved statistics before the call returns, online ones through the
 * network, and the result table lays out the players in the order given.
 */
#include "menus/scores/score_sources.h"

#include "flow/players/gui_player.h"
#include "flow/players/gui_players_controller.h"
#include "menus/scores/menu_score_item.h"
#include "model/config/core_config_controller.h"
#include "online/client/net_controller.h"
#include "text/localization_text.h"

namespace lt {
namespace {

bool isOwnAccount(const Player& player) {
    return player.netindex == NetController::Build()->localplayer.netindex;
}

void fetchAvatar(const MenuScoreItem& row, const std::string& netindex) {
    GUIAvatar& avatar = *row.gUIPlayer->avatar;
    // The picture may come after the row has been cleared, so the callback is tied to the avatar's
    // life.
    NetController::Build()->GetNetAvatar(
        netindex, whileAlive(avatar, [&avatar](const Sprite& picture) { avatar.SetAvatarIcon(picture, true); }));
}

std::string resultText(PlayerGameResult result) {
    if (result == PlayerGameResult::draw)
        return LocalizationText::index40_3();
    return result == PlayerGameResult::win ? LocalizationText::index40_1() : "";
}

} // namespace

std::string BaseScoreLocal::tableKey(int sizeIndex) const {
    // MakeSelector and GetScoreByFieldSize share this key, so a size marked as having results is
    // the one that is loaded.
    return CoreScoreController::SetLocalScoreName(_type, boardSize(sizeIndex),
                                                  CoreConfigController::SystemLanguageForTypeGame(), isDiagonal);
}

void BaseScoreLocal::MakeSelector() {
    selectedscore.clear();
    for (int index = 0; index < std::ssize(options::boardSides); ++index)
        selectedscore.push_back(CoreScoreController::CheckSavedStatistics(tableKey(index)).has_value());
}

void BaseScoreLocal::GetScoreByFieldSize(int sizeIndex, Answer answer) {
    answer(CoreScoreController::LoadLocalStatistics(tableKey(sizeIndex)).players);
}

void BaseScoreLocal::SetStatistics(ScrollView& scroll, std::vector<Player> players) {
    beginRows(scroll);
    for (const Player& player : players) {
        // A robot that is switched off is passed over before a place is given, so the places have
        // no gap: with the robot second of three, the others get 1 and 2.
        if (player.playertype != PlayerType::npc)
            AddStatisticsList(player);
        else if (configuration().robotintopscore)
            AddStatisticsList(player).gUIPlayer->avatar->SetAvatarIcon(GUIPlayersController::Build()->roboticon, false);
    }
}

void BaseScoreOnline::MakeSelector() {
    selectedscore.assign(options::boardSides.size(), true);
}

void BaseScoreOnline::GetScoreByFieldSize(int sizeIndex, Answer answer) {
    NetController& net = *NetController::Build();
    const std::string name = CoreScoreController::SetOnlineScoreName(
        boardSize(sizeIndex), CoreConfigController::SystemLanguageForTypeGame(), isDiagonal);
    net.GetBestOnlineScores(
        net.localplayer.netindex, name, [answer](const BestScore& top) { answer(top.players); },
        [answer] { answer(std::nullopt); });
}

void BaseScoreOnline::SetStatistics(ScrollView& scroll, std::vector<Player> players) {
    beginRows(scroll);
    // The server appends the entry of whoever asks.
    Player own{.pname = NetController::Build()->localplayer.playername};
    // If the last entry belongs to another account or the list is empty, the own row is made from
    // the name alone.
    if (!players.empty() && isOwnAccount(players.back())) {
        own = std::move(players.back());
        players.pop_back();
    }
    addOwnRow(own);

    // The own row used up place 1, so counting starts again and the best player gets 1.
    place = 0;
    for (const Player& player : players) {
        const MenuScoreItem& row = AddStatisticsList(player);
        row.gUIPlayer->Iam->setActive(isOwnAccount(player));
        fetchAvatar(row, player.netindex);
    }
}

void BaseScoreOnline::addOwnRow(const Player& player) {
    MenuScoreItem& row = AddStatisticsList(player);
    row.gUIPlayer->Iam->setActive(true);
    // AddStatisticsList has put a place and medal on the row, but the own entry stands outside the
    // ranking.
    row.Place->setText({});
    row.medal->node().setActive(false);
    row.showResult(LocalizationText::index40_13());
    row.highlight();
    // Asked for by the local account, since the player may have been made from a name without an
    // account index.
    fetchAvatar(row, NetController::Build()->localplayer.netindex);
}

void BaseScoreResult::SetStatistics(ScrollView& scroll, std::vector<Player> players) {
    beginRows(scroll);
    for (const Player& player : players)
        AddGameScoreList(player);
}

void BaseScoreResult::AddGameScoreList(const Player& player) {
    const PlayerGameResult result = player.playerGameScore.playerGameResult;
    // Tied players share place 1 and the next one continues from there: draw, draw, loss gives 1,
    // 1, 2, and win, loss, loss gives 1, 2, 3. The list must come best first.
    place = result == PlayerGameResult::draw ? 1 : place + 1;
    MenuScoreItem& row = addRow(player);
    row.showPlace(place);
    row.showResult(resultText(result));

    GUIAvatar& avatar = *row.gUIPlayer->avatar;
    if (result == PlayerGameResult::win)
        pref_winnericon.instantiate(avatar.node());
    const GUIPlayersController& strip = *GUIPlayersController::Build();
    if (strip.CheckGameResultCurrentPlayer(&player))
        row.highlight();
    // Without a badge in the game's strip, the row keeps the picture that addRow gave it.
    if (const Ref<GUIPlayer> badge = strip.GetPlayerByIndex(player.index))
        avatar.SetAvatarIcon(badge->avatar->icon->sprite(), false);
}

} // namespace lt
