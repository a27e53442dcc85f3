#include "server/scores/score_scripts.h"

#include "model/game/validation.h"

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

} // namespace

ScoreScripts::ScoreScripts(Services& services, Router& router)
    : _database(services.database), _sessions(services.sessions), _records(services.records) {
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
    for (const std::string& name : *names)
        reply.scoreslist.push_back(_records.read(netindex, name));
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

// The server settles the records itself. A game's own agrees with that unless the game is modified, or it could
// not fetch its record at the start and began from nothing; either way the settled record stays.
Response ScoreScripts::store(const Request& request) {
    const DataLogin& player = _sessions.require(request, "netindex");
    const auto statistics = fromJson<PlayerStatistics>(request.form.text("data", 4 << 10));
    if (player.isGuest() || !statistics || !isValid(*statistics) ||
        !_records.agree(player.netindex, request.form.text("scorename"), *statistics))
        return codeReply(code::refused);
    return codeReply(code::ok);
}

} // namespace lt::server
