#include "server/scores/records.h"

#include "base/clock.h"
#include "base/json.h"
#include "model/game/validation.h"
#include "model/scores/core_score_controller.h"
#include "server/tables/standing.h"

#include <cmath>
#include <set>

namespace lt::server {
namespace {

/// What two builds of the same arithmetic may differ by.
constexpr float tolerance = 0.01f;
constexpr std::int64_t epochInTicks = 621'355'968'000'000'000;

bool isGuest(const std::string& netindex) {
    return netindex.find('$') != std::string::npos;
}

bool isSame(const PlayerStatistics& one, const PlayerStatistics& other) {
    return one.exp == other.exp && one.win == other.win && one.lose == other.lose && one.draw == other.draw &&
           one.bestword == other.bestword && std::abs(one.elo - other.elo) <= tolerance &&
           std::abs(one.rating - other.rating) <= tolerance;
}

/// For the order of equal scores, which the server's own clock decides.
std::string dateOf(std::int64_t milliseconds) {
    return LocalTime{epochInTicks + milliseconds * (LocalTime::ticksPerSecond / 1000)}.text();
}

/// Each seat as the games at the table know it when it ends: one who has left counts as out, with no points. All
/// of it follows from what the server accepted: the moves, the departures, and when it took each seat's last word.
std::vector<Player> seated(const Table& table) {
    const GameOnlineData state = fromJson<GameOnlineData>(table.data).value();
    std::vector<Player> players;
    players.reserve(table.seats.size());
    for (int seat = 0; seat < std::ssize(table.seats); ++seat) {
        PlayerGameScore standing{.playerstatus =
                                     table.seats[seat].departed ? PlayerStatus::outgame : PlayerStatus::ingame,
                                 .date = dateOf(table.seats[seat].lastWord)};
        players.push_back({.index = seat,
                           .netindex = table.seats[seat].netindex,
                           .playertype = PlayerType::online,
                           .playerGameScore = derivedStanding(state.composedWordlist, seat, standing),
                           .playerStatistics = table.seats[seat].statistics});
    }
    return players;
}

/// As trusted servers abort a game that an opponent never began: one whose partner leaves, or skips, without a word
/// would otherwise be a win to farm.
bool isContested(const GameOnlineData& state) {
    std::set<int> movers;
    for (const ComposedWord& word : state.composedWordlist) {
        if (word.PlayerIndex >= 0 && word.composetype == ComposeWordType::word)
            movers.insert(word.PlayerIndex);
    }
    return movers.size() >= 2;
}

} // namespace

std::string Records::nameFor(const GameSettings& settings) const {
    return CoreScoreController::SetOnlineScoreName(_prefix, settings.fieldsize, settings.lang, settings.diagonal);
}

PlayerStatistics Records::read(const std::string& netindex, const std::string& name) const {
    auto rows = _database.query("SELECT statistics FROM scores WHERE account = ? AND name = ?", netindex, name);
    if (isGuest(netindex) || !rows.executeStep())
        return {};
    return fromJson<PlayerStatistics>(rows.getColumn(0).getString()).value_or(PlayerStatistics());
}

void Records::recall(Table& table) const {
    const std::string name = nameFor(table.settings);
    for (Seat& seat : table.seats)
        seat.statistics = read(seat.netindex, name);
}

void Records::settle(const Table& table) {
    if (!isContested(table.state()))
        return;
    const std::string name = nameFor(table.settings);
    const std::string now = localNow().text();
    for (Player& player : CoreScoreController::SettlePlayers(seated(table))) {
        PlayerStatistics& statistics = player.playerStatistics;
        // A game sends no record without experience, and so keeps none.
        if (table.seats[player.index].departed || isGuest(player.netindex) || statistics.exp <= 0 ||
            !_settledByAccount.take(player.netindex))
            continue;
        statistics.field = table.settings.fieldsize.x;
        statistics.lang = table.settings.lang;
        if (isValid(statistics))
            store(player.netindex, name, statistics, now);
    }
}

bool Records::agree(const std::string& netindex, const std::string& name, const PlayerStatistics& posted) const {
    auto rows = _database.query("SELECT statistics FROM scores WHERE account = ? AND name = ?", netindex, name);
    if (!rows.executeStep())
        return false;
    const auto settled = fromJson<PlayerStatistics>(rows.getColumn(0).getString());
    return settled && isSame(posted, *settled);
}

void Records::store(const std::string& netindex, const std::string& name, const PlayerStatistics& statistics,
                    const std::string& settled) {
    _database.run(
        "INSERT INTO scores SELECT ?1, ?2, ?3, ?4, ?5, ?6 WHERE EXISTS (SELECT 1 FROM accounts WHERE id = ?1) "
        "ON CONFLICT DO UPDATE SET exp = ?3, date = ?4, statistics = ?5, settled = ?6",
        netindex, name, statistics.exp, statistics.date, toJson(statistics), settled);
}

} // namespace lt::server
