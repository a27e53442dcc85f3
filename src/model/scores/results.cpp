/*
 * Ranks the players of a game by points, gives each a result, adds the game to their statistics
 * and moves their Elo. CalculateScore hands a copy of the player list to SettlePlayers and writes
 * the settled players back into the running game. The steps build on each other: results need the
 * ranking, and statistics and Elo need the results. ResultatSortPlayersScore gives the same order
 * without settling anything.
 */
#include "base/unicode.h"
#include "model/core_controller.h"
#include "model/scores/core_score_controller.h"

#include <algorithm>
#include <cmath>

// CoreScoreController's rules for ranking and rating.
namespace lt {
namespace {

constexpr float eloScale = 400;
constexpr float masterElo = 2400;
constexpr float masterFactor = 10;
constexpr float usualFactor = 15;
constexpr float lowestElo = 1;
/// The mean word length that earns the full word rating.
constexpr int fullRatingLength = 5;

// On equal points the earlier date ranks higher.
bool ranksHigher(int points, const std::string& date, int otherPoints, const std::string& otherDate) {
    return points != otherPoints ? points > otherPoints : LocalTime::parse(date) < LocalTime::parse(otherDate);
}

// The ranked list must be sorted by game score, highest first, and not be empty. Scores of 30, 30
// and 12 give draw, draw and lose; 30, 12 and 0 give win, lose and none.
PlayerGameResult resultOf(const Player& player, const std::vector<Player>& ranked) {
    const int score = player.playerGameScore.score;
    if (score <= 0)
        return PlayerGameResult::none;
    if (score < ranked.front().playerGameScore.score)
        return PlayerGameResult::lose;
    const bool shared = ranked.size() > 1 && ranked[1].playerGameScore.score == score;
    return shared ? PlayerGameResult::draw : PlayerGameResult::win;
}

// Reads the game's result, so resultOf must have set it before. The comparisons add 1 or 0, and
// between equally long words the older best word stays.
void addGameToStatistics(Player& player) {
    const PlayerGameScore& game = player.playerGameScore;
    PlayerStatistics& statistics = player.playerStatistics;
    statistics.exp += game.score;
    statistics.win += game.playerGameResult == PlayerGameResult::win;
    statistics.lose += game.playerGameResult == PlayerGameResult::lose;
    statistics.draw += game.playerGameResult == PlayerGameResult::draw;
    statistics.bestword = CoreScoreController::CompareBestWord(game.bestword, statistics.bestword).word;
    statistics.rating = CoreScoreController::CalculateStatisticsRating(player);
    statistics.date = localNow().text();
}

} // namespace

bool CoreScoreController::SortBestGameScores::operator()(const Player& a, const Player& b) const {
    return ranksHigher(a.playerGameScore.score, a.playerGameScore.date, b.playerGameScore.score,
                       b.playerGameScore.date);
}

bool CoreScoreController::SortBestStatistics::operator()(const Player& a, const Player& b) const {
    return ranksHigher(a.playerStatistics.exp, a.playerStatistics.date, b.playerStatistics.exp,
                       b.playerStatistics.date);
}

std::vector<Player> CoreScoreController::CalculateScore() {
    const std::vector<Player> ranked = SettlePlayers(coreController.game.players.playerslist);
    // The ranking has another order than the list, so the index leads back, not the position; at
    // throws on an index outside the list.
    for (const Player& player : ranked)
        coreController.game.players.playerslist.at(player.index) = player;
    return ranked;
}

std::vector<Player> CoreScoreController::SettlePlayers(std::vector<Player> players) {
    std::vector<Player> ranked = std::move(players);
    std::ranges::stable_sort(ranked, SortBestGameScores{});
    for (Player& player : ranked) {
        player.playerGameScore.playerGameResult = resultOf(player, ranked);
        if (player.playerGameScore.score > 0)
            addGameToStatistics(player);
    }
    // Elo waits until the loop has set all the results. When nobody has points it stays untouched.
    if (CheckAllPlayerNonZeroResult(ranked))
        CalculateElo(ranked);
    return ranked;
}

std::vector<Player> CoreScoreController::ResultatSortPlayersScore() const {
    std::vector<Player> ranked = coreController.game.players.playerslist;
    std::ranges::stable_sort(ranked, SortBestGameScores{});
    return ranked;
}

CoreScoreController::BestWord CoreScoreController::CompareBestWord(std::string_view incomingword,
                                                                   std::string_view byword) {
    const bool longer = letterCount(incomingword) > letterCount(byword);
    return {std::string(longer ? incomingword : byword), longer};
}

float CoreScoreController::CalculateScoreRating(const Player& player) const {
    return WordRating(coreController.game.composedWordlist, player.index);
}

// Ten points in three moves are 1000 / 15 = 66.7 hundredths, rounded to 67, so 0.67. Twelve points
// in two moves would be 1.2 and are cut to 1.
float CoreScoreController::WordRating(const std::vector<ComposedWord>& played, int playerIndex) {
    const auto moves = std::ranges::count(played, playerIndex, &ComposedWord::PlayerIndex);
    if (moves == 0)
        return 0;
    // One division keeps a half exact, and nearbyint takes it to the even neighbour.
    const double hundredths = std::nearbyint(100.0 * pointsOf(played, playerIndex) / (moves * fullRatingLength));
    return std::min(static_cast<float>(hundredths / 100), 1.f);
}

// The newest game weighs as much as the whole stored rating: a stored 0.4 and a game of 0.8 give
// 0.6.
float CoreScoreController::CalculateStatisticsRating(const Player& player) {
    return (player.playerStatistics.rating + player.playerGameScore.rating) * 0.5f;
}

// One player with points is enough for true.
bool CoreScoreController::CheckAllPlayerNonZeroResult(const std::vector<Player>& players) {
    return std::ranges::any_of(players, [](const Player& player) { return player.playerGameScore.score > 0; });
}

void CoreScoreController::CalculateElo(std::vector<Player>& ranked) {
    if (ranked.size() < 2)
        return;
    // Both are copied before the loop overwrites them. The top player is measured against the
    // second, the others against the top one.
    const float first = ranked[0].playerStatistics.elo;
    const float second = ranked[1].playerStatistics.elo;
    for (Player& player : ranked) {
        float& elo = player.playerStatistics.elo;
        elo = Elo(elo, &player == ranked.data() ? second : first,
                  ConvertResultToElo(player.playerGameScore.playerGameResult));
    }
}

// Equal ratings of 1500 expect 0.5, so a win (nu is 1) adds 15 * 0.5 and gives 1507.5. The smaller
// factor starts above 2400, not at it.
float CoreScoreController::Elo(float elo1, float elo2, float nu) {
    const float expected = 1 / (std::pow(10.f, (elo2 - elo1) / eloScale) + 1);
    return std::max(elo1 + (elo1 > masterElo ? masterFactor : usualFactor) * (nu - expected), lowestElo);
}

float CoreScoreController::ConvertResultToElo(PlayerGameResult result) {
    switch (result) {
    case PlayerGameResult::win: return 1;
    case PlayerGameResult::lose: return 0;
    default: return 0.5f;
    }
}

int CoreScoreController::PercentCompleted() const {
    const Game& game = coreController.game;
    const Vec2i size = game.gameSettings.fieldsize;
    // One entry of the list does not count as a move. On a 5 by 5 board with a first word of five
    // letters, 8 entries are 7 moves on 20 cells, 35 percent. The signed size makes an empty list
    // -1, which the clamp lifts to 0.
    const auto moves = static_cast<float>(std::ssize(game.composedWordlist) - 1);
    const auto openCells = static_cast<float>(size.x * size.y - letterCount(game.gameSettings.firstword));
    return static_cast<int>(std::clamp(std::nearbyint(moves / openCells * 100), 0.f, 100.f));
}

} // namespace lt
