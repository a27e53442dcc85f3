/*
 * Names and stores the local score tables, one for each game type, board size, language and
 * diagonal setting. Players get their totals from the game's table with
 * GiveLocalStatisticsToPlayers and put them back with SaveLocalStatistics; both find it through
 * scorename, so the game settings must stay the same in between. DropScores and RenameLocalPlayers
 * instead walk over the keys of all square boards in the options.
 */
#include "model/core_controller.h"
#include "model/game/options.h"
#include "model/game/validation.h"
#include "model/scores/core_score_controller.h"
#include "model/storage/stored_record.h"

#include <algorithm>
#include <fmt/core.h>

// CoreScoreController's score tables: their names, and the local ones' storage.
namespace lt {
namespace {

// A 5 by 5 board, language 1 and diagonal true give prefix_55_1_1. Stored tables are found by this
// text alone, so a change of the format loses sight of them.
std::string tableName(std::string_view prefix, Vec2i size, int lang, bool diagonal) {
    return fmt::format("{}_{}{}_{}_{:d}", prefix, size.x, size.y, lang, diagonal);
}

// The pointer goes into the table and must not be kept once its player list grows or shrinks. The
// same name under another player type is another line.
Player* lineOf(const Player& player, BestScore& table) {
    const auto found = std::ranges::find_if(table.players, [&](const Player& line) {
        return line.pname == player.pname && line.playertype == player.playertype;
    });
    return found == table.players.end() ? nullptr : &*found;
}

template <typename Visit>
void forEachLocalTable(Visit visit) {
    using enum GameType;
    // A key is visited whether or not a table is stored under it.
    for (const GameType type : {single, friends, online, tutorial, none})
        for (const int side : options::boardSides)
            for (const int lang : options::languages)
                for (const bool diagonal : {false, true})
                    visit(CoreScoreController::SetLocalScoreName(type, {side, side}, lang, diagonal));
}

int gamesOf(const PlayerStatistics& statistics) {
    return statistics.win + statistics.lose + statistics.draw;
}

/// Two lines of one player: the counts add up, and the rating is the one of more games.
void addUp(PlayerStatistics& into, const PlayerStatistics& from) {
    // Must come before the counts are added. With 3 games against 5, the elo and rating of the 5
    // games stay; on a tie the line that is added to keeps its own.
    if (gamesOf(from) > gamesOf(into)) {
        into.elo = from.elo;
        into.rating = from.rating;
    }
    into.exp += from.exp;
    into.win += from.win;
    into.lose += from.lose;
    into.draw += from.draw;
    into.bestword = CoreScoreController::CompareBestWord(from.bestword, into.bestword).word;
    into.date = std::max(into.date, from.date);
}

bool rename(BestScore& table, const std::string& from, const std::string& to) {
    const auto named = [](const std::string& name) {
        return [&name](const Player& line) { return line.pname == name && line.playertype == PlayerType::local; };
    };
    const auto old = std::ranges::find_if(table.players, named(from));
    if (old == table.players.end())
        return false;
    // The new name may already have a line, and then the two become one. The erase comes last
    // because it invalidates the iterators.
    if (const auto same = std::ranges::find_if(table.players, named(to)); same != table.players.end()) {
        addUp(same->playerStatistics, old->playerStatistics);
        table.players.erase(old);
    } else {
        old->pname = to;
    }
    return true;
}

} // namespace

std::string CoreScoreController::SetLocalScoreName(GameType type, Vec2i size, int lang, bool diagonal) {
    return tableName("localscore_" + gameTypeName(type), size, lang, diagonal);
}

std::string CoreScoreController::SetOnlineScoreName(Vec2i size, int lang, bool diagonal) {
    return SetOnlineScoreName(CoreController::CoreBuild().scoreController.onlineScorePrefix, size, lang, diagonal);
}

std::string CoreScoreController::SetOnlineScoreName(std::string_view prefix, Vec2i size, int lang, bool diagonal) {
    return tableName(prefix, size, lang, diagonal);
}

std::string CoreScoreController::scorename() const {
    const GameSettings& settings = coreController.game.gameSettings;
    return SetLocalScoreName(settings.gametype, settings.fieldsize, settings.lang, settings.diagonal);
}

std::optional<BestScore> CoreScoreController::CheckSavedStatistics(const std::string& key) {
    return loadRecord<BestScore>(key, [](const BestScore& table) { return isValid(table); });
}

BestScore CoreScoreController::LoadLocalStatistics(const std::string& key) {
    BestScore table = CheckSavedStatistics(key).value_or(BestScore{});
    std::ranges::stable_sort(table.players, SortBestStatistics{});
    return table;
}

// A player without a line in the table keeps the statistics already held.
void CoreScoreController::GiveLocalStatisticsToPlayers() {
    BestScore table = LoadLocalStatistics(scorename());
    for (Player& player : coreController.game.players.playerslist)
        if (const Player* line = lineOf(player, table))
            player.playerStatistics = line->playerStatistics;
}

void CoreScoreController::SaveLocalStatistics() const {
    BestScore table = LoadLocalStatistics(scorename());
    std::vector<Player> newcomers;
    for (const Player& player : coreController.game.players.playerslist) {
        if (player.playerStatistics.exp <= 0)
            continue;
        // The line is replaced, not added to, so the player must already carry the stored totals.
        if (Player* line = lineOf(player, table))
            line->playerStatistics = player.playerStatistics;
        else
            newcomers.push_back(player);
    }
    // Added only after the loop, so that lineOf searches the stored lines alone; two newcomers of
    // one name and type each get a line.
    table.players.insert(table.players.end(), newcomers.begin(), newcomers.end());
    if (!table.players.empty())
        storeRecord(scorename(), table);
}

void CoreScoreController::DropScores() {
    forEachLocalTable([](const std::string& key) { preferences().remove(key); });
    preferences().flush();
}

void CoreScoreController::RenameLocalPlayers(const std::vector<CoreConfigController::Rename>& renames) {
    std::vector<std::pair<std::string, BestScore>> changed;
    forEachLocalTable([&](const std::string& key) {
        std::optional<BestScore> table = CheckSavedStatistics(key);
        if (!table)
            return;
        bool renamed = false;
        // Renames run in order, so A to B followed by B to C carries A to C. The call stands
        // before the || because it must run even when an earlier rename has succeeded.
        for (const auto& [from, to] : renames)
            renamed = rename(*table, from, to) || renamed;
        if (renamed)
            changed.emplace_back(key, std::move(*table));
    });
    if (changed.empty())
        return;
    // Lives to the end of the function, around all the writes, since storeRecord flushes after
    // each table.
    const Preferences::Batch together(preferences());
    for (const auto& [key, table] : changed)
        storeRecord(key, table);
}

} // namespace lt
