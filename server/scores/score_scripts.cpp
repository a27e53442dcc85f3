#include "server/scores/score_scripts.h"

#include "model/game/validation.h"

#include <re2/re2.h>

namespace lt::server {
namespace {

constexpr size_t mostNames = 64;
constexpr int topPlaces = 50;

PlayerStatistics statisticsIn(const SQLite::Column& column) {
    return fromJson<PlayerStatistics>(column.getString()).value_or(PlayerStatistics());
}

/// Appends the players of `rows`, a selection from the view "ranked_players".
void append(BestScore& list, SQLite::Statement rows) {
    while (rows.executeStep()) {
        list.players.push_back({.index = static_cast<int>(list.players.size()),
                                .netindex = rows.getColumn("account").getString(),
                                .pname = rows.getColumn("player").getString(),
                                .likerscount = rows.getColumn("likes").getInt(),
                                .playertype = PlayerType::online,
                                .playerStatistics = statisticsIn(rows.getColumn("statistics"))});
    }
}

/// Takes the board's width and the language from a name such as "lettertrail_55_1_0".
bool describe(PlayerStatistics& statistics, const std::string& scoreName) {
    static const RE2 pattern(".*_([2-9])[2-9]_([01])_[01]");
    return RE2::FullMatch(scoreName, pattern, &statistics.field, &statistics.lang);
}

} // namespace

ScoreScripts::ScoreScripts(Services& services, Router& router)
    : _database(services.database), _sessions(services.sessions) {
    router.script("score/getplayerscore", this, &ScoreScripts::playerScores);
    router.script("score/gettopscores", this, &ScoreScripts::topScores);
    router.script("score/sendplayerscore", this, &ScoreScripts::store);
}

Response ScoreScripts::playerScores(const Request& request) {
    const auto names = fromJson<std::vector<std::string>>(request.form.text("scorenames", 8 << 10));
    if (!names || names->size() > mostNames)
        throw BadRequest("\"scorenames\" must be a short JSON list of names");
    const std::string& netindex = request.form.text("netindex");
    ResponseScore<> reply;
    for (const std::string& name : *names) {
        auto rows = _database.query("SELECT statistics FROM scores WHERE account = ? AND name = ?", netindex, name);
        reply.scoreslist.push_back(rows.executeStep() ? statisticsIn(rows.getColumn(0)) : PlayerStatistics());
    }
    return jsonReply(reply);
}

Response ScoreScripts::topScores(const Request& request) {
    const std::string& name = request.form.text("scorename");
    BestScore list;
    append(list, _database.query("SELECT * FROM ranked_players WHERE name = ? ORDER BY exp DESC, date LIMIT ?", name,
                                 topPlaces));
    // The game takes this last entry off the list, so a player among the best also stays in their place above.
    append(list, _database.query("SELECT * FROM ranked_players WHERE name = ? AND account = ?", name,
                                 request.form.text("netindex")));
    return jsonReply(list);
}

Response ScoreScripts::store(const Request& request) {
    const DataLogin& player = _sessions.require(request, "netindex");
    const std::string& name = request.form.text("scorename");
    auto statistics = fromJson<PlayerStatistics>(request.form.text("data", 4 << 10));
    if (player.isGuest() || !statistics || !describe(*statistics, name) || !isValid(*statistics))
        return codeReply(code::refused);
    // Experience only grows. Less of it comes from a game that could not fetch the record and began from nothing.
    const int stored = _database.run("INSERT INTO scores VALUES(?1, ?2, ?3, ?4, ?5) "
                                     "ON CONFLICT DO UPDATE SET exp = ?3, date = ?4, statistics = ?5 WHERE exp <= ?3",
                                     player.netindex, name, statistics->exp, statistics->date, toJson(*statistics));
    return codeReply(stored ? code::ok : code::refused);
}

} // namespace lt::server
