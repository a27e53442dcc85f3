/*
 * Carries each new state from whoever decides it to the turn cycle. A turn that stays on this
 * device resets the clock and announces the record at once; a turn that passes to an online player
 * is uploaded, and states polled from the server are parsed, checked, compared with the last one,
 * copied into the record and announced by the same signal. Time flows likewise, from local ticks
 * or from the table, into `timestreamsecond`. The epoch exposes replies that outlived their game,
 * and the set of departed players is laid over each new state so that they stay out.
 */
#include "flow/turns/server_controller.h"

#include "base/json.h"
#include "base/log.h"
#include "base/rich_text.h"
#include "flow/parts.h"
#include "flow/turns/game_controller.h"
#include "flow/turns/tick_controller.h"
#include "model/game/validation.h"
#include "online/chat/popup_message_chat.h"
#include "online/client/net_controller.h"
#include "online/lobby/menu_online.h"

namespace lt {
namespace {

using namespace parts;

// Statistics are kept apart by field size, language and the diagonal rule. Fetching and sending
// both take the name from here, so that they meet in the same record.
std::string onlineScoreName() {
    const GameSettings& settings = game().gameSettings;
    return CoreScoreController::SetOnlineScoreName(
        settings.fieldsize, CoreConfigController::SystemLanguageForTypeGame(), settings.diagonal);
}

// A fate other than the three named here reads as a refusal.
std::string whyNotTaken(MoveUpload::Fate fate) {
    using enum MoveUpload::Fate;
    switch (fate) {
    case noSession: return LocalizationText::moveWithoutSession();
    case unlawful: return LocalizationText::moveUnlawful();
    case undelivered: return LocalizationText::moveUndelivered();
    default: return LocalizationText::moveRefused();
    }
}

} // namespace

void ServerController::start() {
    listen(TickController::TickControllerLocalData, [this] { TickControllerLocalData(); });
    listen(NetController::NetActionOnTableData, [this](const std::string& json) { NetActionOnTableData(json); });
    listen(NetController::NetActionOnTable, [this](const NetTable& table) { NetActionOnTable(table); });
    listen(NetController::NetActionConnection, [](bool trouble) {
        if (gameIs(GameType::online))
            topBar().ShowConnectionTrouble(trouble);
    });
    listen(NetController::NetActionMoveOnItsWay, [](bool underway) {
        if (gameIs(GameType::online))
            topBar().ShowMoveOnItsWay(underway);
    });
}

void ServerController::RunGame() {
    // Must come before the first state: it clears `guiready`, which marks a state as the game's
    // first, and forgets who left the last table.
    DropBeforRun();
    if (coreController.chosenSettings.gametype == GameType::online) {
        makeTable();
        return;
    }
    if (game().gameSettings.timer == options::noTimer) {
        // No clock is started for a game without a limit, so this one report is what sets
        // `timestreamsecond` to `noTimer`.
        reportTime(0);
    } else {
        // Set before the start, because StarTick() ticks inside the call and counts after the
        // tick: without the pause the count would already be 1 when the first state is announced.
        TickController::Instance->ispausetimer = true;
        TickController::Instance->StarTick();
    }
    OnceReceiveFromServer();
}

void ServerController::makeTable() {
    NetController& net = *NetController::Instance;
    MenuOnline::Instance->ShowAwatingPlayers();
    // A guest has no friends, so a friends-only table of theirs could never fill.
    game().gameSettings.onlyfriends &= MenuOnline::Instance->isregistered;
    net.playerscount = game().gameSettings.countplayers;
    net.info = toJson(game().gameSettings);
    net.ButtonGameMake(toJson(MakeOnlineData()));
}

void ServerController::DropBeforRun() {
    flagsCounter.DropOnlineSenderCounter();
    ++_epoch;
    // Otherwise a first state equal to the last one of the previous game would be dropped as a
    // repeat.
    _lastReceived.reset();
    _departed.clear();
    _interrupted.clear();
    GameController::Instance->forgetEarlyMessages();
    PopupMessageChat::Instance->ClearAllChat();
}

void ServerController::TurnToServer() {
    topBar().YouTurn(GUITopBarLayerController::playerCount);
    coreController.saveController.GameStateAddSave(CoreConfigController::limitsaves);
    // The turn has already moved on, so this is the type of the next player: the upload happens
    // when the turn leaves this device.
    if (turnPlayer().playertype == PlayerType::online) {
        // The state that the server kept may be one that the game has seen, and must be shown again.
        const auto refused = [this, epoch = _epoch](MoveUpload::Fate fate) {
            // The game may have stopped, or another begun, while the upload was underway; its
            // failure then concerns nobody.
            if (epoch != _epoch)
                return;
            _lastReceived.reset();
            toast(whyNotTaken(fate), ColorController::Popup4);
        };
        NetController::Instance->SendData(toJson(MakeOnlineData()), whileAlive(*this, refused));
    } else {
        // Before the announcement, since the next turn may open inside it and must find the count
        // at 0.
        TickController::Instance->DropTickValue();
        OnceReceiveFromServer();
    }
}

void ServerController::SkipTurn() {
    if (coreController.chosenSettings.gametype != GameType::online || isLocalOnline(turnPlayer()))
        buttonBar().SkipTurn();
}

void ServerController::StopServer() {
    ++_epoch;
    if (gameIs(GameType::online))
        NetController::Instance->StopTiks();
    else
        TickController::Instance->StopTick();
}

void ServerController::TickControllerLocalData() {
    reportTime(TickController::Instance->countTickValue);
}

void ServerController::NetActionOnTable(const NetTable& table) {
    if (!gameIs(GameType::online))
        return;
    noteInterruptions(table.netdata.playerslist);
    // However long a move has stalled, what is left of it must not read as "no limit".
    reportTime(std::max(0, std::min(table.subdata.pointtime, game().gameSettings.timer - options::noTimer - 1)));
}

void ServerController::noteInterruptions(const std::vector<DataLogin>& present) {
    if (!GameController::Instance->isPlaying())
        return;
    for (const DataLogin& player : present) {
        // Skips the own seat and those whose flag already agrees with the set, so that a poll
        // repeating the same list brings no second toast.
        if (player.netindex == NetController::Instance->localplayer.netindex ||
            _interrupted.contains(player.netindex) == player.interrupted)
            continue;
        if (player.interrupted)
            _interrupted.insert(player.netindex);
        else
            _interrupted.erase(player.netindex);
        const std::string name = escapeRichText(player.playername);
        toast(player.interrupted ? LocalizationText::connectionInterrupted(name)
                                 : LocalizationText::connectionRestored(name),
              ColorController::Popup3);
    }
    // Worked out on each poll, even without a change, because the turn may have passed to or from
    // an interrupted player meanwhile.
    const Player& turn = turnPlayer();
    topBar().ShowTurnPlayerOffline(turn.playertype == PlayerType::online && _interrupted.contains(turn.netindex));
}

bool ServerController::wasInterrupted(const std::string& netindex) const {
    return _interrupted.contains(netindex);
}

void ServerController::reportTime(int secondsUsed) {
    const int limit = game().gameSettings.timer;
    // Overtime goes below zero: a limit of 60 with 63 seconds used gives -3, at which the timer
    // skips the turn. NetActionOnTable() caps the seconds used at limit - `noTimer` - 1, so that
    // the lowest online value is `noTimer` + 1.
    game().timestreamsecond = limit == options::noTimer ? limit : limit - secondsUsed;
    ReceiveFromServer();
}

GameOnlineData ServerController::MakeOnlineData() const {
    GameOnlineData data{.composedWordlist = game().composedWordlist, .playerturnindex = game().playerturnindex};
    // Scores are written in list order but read back by `player.index`, so a player's index must
    // equal the position in the list.
    for (const Player& player : game().players.playerslist)
        data.playersGameScore.push_back(player.playerGameScore);
    return data;
}

void ServerController::NetActionOnTableData(const std::string& json) {
    // A first state arrives while isPlaying() is still false and has to pass, hence the test of
    // `guiready`. Once the screen is built, a game that is not playing takes no more states.
    const bool stopped = flagsCounter.guiready && !GameController::Instance->isPlaying();
    if (stopped || !gameIs(GameType::online))
        return;
    std::optional<GameOnlineData> data = fromJson<GameOnlineData>(json);
    // The check comes before the state is applied, because MakeFromOnlineData() reads the scores
    // with at(), which throws if one is missing.
    if (!data || !isValid(*data, game().gameSettings)) {
        logWarning("dropped a state that does not fit the game");
        return;
    }
    // Compared with the last state received, not with the record, which a local move has already
    // changed. A poll that still brings the state from before that move is thus dropped and does
    // not undo it.
    if (data == _lastReceived)
        return;
    _lastReceived = std::move(data);
    MakeFromOnlineData(*_lastReceived);
    OnceReceiveFromServer();
}

void ServerController::MakeFromOnlineData(const GameOnlineData& data) {
    game().composedWordlist = data.composedWordlist;
    game().playerturnindex = data.playerturnindex;
    for (Player& player : game().players.playerslist)
        player.playerGameScore = data.playersGameScore.at(player.index);
    keepDepartedOut();
}

void ServerController::PlayersOnlineIndexes() {
    if (!gameIs(GameType::online))
        return;
    const NetController& net = *NetController::Instance;
    auto& players = game().players.playerslist;
    // The shorter of the two lists sets the bound; players beyond the known seats keep their
    // values.
    for (size_t seat = 0; seat < std::min(players.size(), net.seats.size()); ++seat) {
        players[seat].netindex = net.seats[seat].netindex;
        players[seat].pname = net.seats[seat].playername;
        players[seat].isFriend = net.isFriends(players[seat]);
    }
    // A departure can be recorded before the seats have their `netindex`; only now can it find its
    // player.
    keepDepartedOut();
}

void ServerController::recordDeparture(const std::string& netindex) {
    _departed.insert(netindex);
    keepDepartedOut();
}

// Runs after each step that could bring a departed player back or reveal one: a new state, new
// seat indexes, a new departure. Repeating it changes nothing further.
void ServerController::keepDepartedOut() {
    for (Player& player : game().players.playerslist) {
        if (player.playertype == PlayerType::online && _departed.contains(player.netindex)) {
            player.playerGameScore.playerstatus = PlayerStatus::outgame;
            player.playerGameScore.score = 0;
        }
    }
}

void ServerController::DistributeStatisticsToPlayers() {
    if (!gameIs(GameType::online)) {
        coreController.scoreController.GiveLocalStatisticsToPlayers();
        return;
    }
    const std::string scorename = onlineScoreName();
    const auto& own = MenuOnline::Instance->fullplayerStatistics;
    for (Player& player : game().players.playerslist) {
        // The statistics already at hand serve until the reply comes; the request below goes out
        // for the own seat too.
        if (isLocalOnline(player) && own.contains(scorename))
            player.playerStatistics = own.at(scorename);
        fetchStatistics(player.netindex, scorename);
    }
}

void ServerController::fetchStatistics(const std::string& netindex, const std::string& scorename) {
    const auto give = [this, netindex, epoch = _epoch](const ResponseScore<>& reply) {
        // The player is looked up again when the reply arrives, since the list may have changed
        // since the request. An empty reply leaves the statistics as they are.
        Player* player = coreController.playersController.GetPlayerByNetIndex(netindex);
        if (player && epoch == _epoch && !reply.scoreslist.empty())
            player->playerStatistics = reply.scoreslist.back();
    };
    NetController::Instance->GetScore(netindex, {scorename}, whileAlive(*this, give));
}

void ServerController::SaveStatistics() {
    if (!gameIs(GameType::online)) {
        coreController.scoreController.SaveLocalStatistics();
        return;
    }
    NetController& net = *NetController::Instance;
    const Player* own = localOnlinePlayer();
    // Nothing is sent without a local seat, for a guest, or while `exp` is 0.
    if (own && own->playerStatistics.exp > 0 && !net.localplayer.isGuest())
        net.SendScore(own->netindex, own->playerStatistics, onlineScoreName());
}

} // namespace lt
