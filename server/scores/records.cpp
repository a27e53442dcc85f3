#include "server/scores/records.h"

#include "base/clock.h"
#include "base/json.h"
#include "model/game/validation.h"
#include "model/scores/core_score_controller.h"

#include <cmath>

namespace lt::server {
namespace {

/// What two builds of the same arithmetic may differ by.
constexpr float tolerance = 0.01f;
/// Between the game's clock and the server's, time zones included.
constexpr std::int64_t mostClockDifference = 26 * 3600 * LocalTime::ticksPerSecond;

bool isGuest(const std::string& netindex) {
    return netindex.find('$') != std::string::npos;
}

bool isSame(const PlayerStatistics& one, const PlayerStatistics& other) {
    return one.exp == other.exp && one.win == other.win && one.lose == other.lose && one.draw == other.draw &&
           one.bestword == other.bestword && std::abs(one.elo - other.elo) <= tolerance &&
           std::abs(one.rating - other.rating) <= tolerance;
}

bool isNear(const std::string& date, const std::string& other) {
    const auto one = LocalTime::parse(date), two = LocalTime::parse(other);
    return one && two && std::abs(one->ticks - two->ticks) <= mostClockDifference;
}

/// Each seat as the games at the table know it when it ends: one who has left counts as out, with no points.
std::vector<Player> seated(const Table& table) {
    const GameOnlineData state = fromJson<GameOnlineData>(table.data).value();
    std::vector<Player> players;
    for (int seat = 0; seat < std::ssize(table.seats); ++seat) {
        Player& player = players.emplace_back(Player{.index = seat,
                                                     .netindex = table.seats[seat].netindex,
                                                     .playertype = PlayerType::online,
                                                     .playerGameScore = state.playersGameScore.at(seat),
                                                     .playerStatistics = table.seats[seat].statistics});
        if (table.seats[seat].departed) {
            player.playerGameScore.playerstatus = PlayerStatus::outgame;
            player.playerGameScore.score = 0;
        }
    }
    return players;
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
    const std::string name = nameFor(table.settings);
    const std::string now = localNow().text();
    for (Player& player : CoreScoreController::SettlePlayers(seated(table))) {
        PlayerStatistics& statistics = player.playerStatistics;
        // A game sends no record without experience, and so keeps none.
        if (table.seats[player.index].departed || isGuest(player.netindex) || statistics.exp <= 0)
            continue;
        statistics.field = table.settings.fieldsize.x;
        statistics.lang = table.settings.lang;
        if (isValid(statistics))
            store(player.netindex, name, statistics, now);
    }
}

bool Records::agree(const std::string& netindex, const std::string& name, const PlayerStatistics& posted) {
    auto rows =
        _database.query("SELECT statistics, settled FROM scores WHERE account = ? AND name = ?", netindex, name);
    if (!rows.executeStep())
        return false;
    auto settled = fromJson<PlayerStatistics>(rows.getColumn(0).getString());
    const std::string anchor = rows.getColumn(1).getString();
    if (!settled || !isSame(posted, *settled))
        return false;
    if (posted.date != settled->date && isNear(posted.date, anchor)) {
        settled->date = LocalTime::parse(posted.date)->text();
        store(netindex, name, *settled, anchor);
    }
    return true;
}

void Records::store(const std::string& netindex, const std::string& name, const PlayerStatistics& statistics,
                    const std::string& settled) {
    _database.run(
        "INSERT INTO scores SELECT ?1, ?2, ?3, ?4, ?5, ?6 WHERE EXISTS (SELECT 1 FROM accounts WHERE id = ?1) "
        "ON CONFLICT DO UPDATE SET exp = ?3, date = ?4, statistics = ?5, settled = ?6",
        netindex, name, statistics.exp, statistics.date, toJson(statistics), settled);
}

} // namespace lt::server
