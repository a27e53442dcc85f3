/*
 * Sets up finished games with given points and checks results, ranking, Elo, word rating, board
 * fill and the stored score tables. Most tests call reach to create the seats and then one
 * calculation; settle runs the whole sequence of reading the stored statistics, adding the game
 * and writing them back. Several expected values lie exactly on a half and so fix the way of
 * rounding.
 */
#include "model/support/fixtures.h"

namespace lt {
namespace {

using testing::ElementsAre;
using enum PlayerGameResult;

constexpr const char* tableKey = "localscore_friends_55_0_0";

class Scores : public ModelTest {
protected:
    /// Seats named A, B, C and so on.
    void reach(const std::vector<int>& points) {
        // A new game each time, so results and statistics of an earlier call do not carry over.
        GameSettings settings = settingsFor("TAPER");
        settings.countplayers = static_cast<int>(points.size());
        core.setUpGame(settings);
        for (Player& player : core.game.players.playerslist) {
            player.pname.assign(1, static_cast<char>('A' + player.index));
            player.playerGameScore.score = points[player.index];
        }
    }
    void settle() {
        // The stored totals have to be on the players before CalculateScore adds this game to
        // them; in another order the table would not add up over games.
        scores.GiveLocalStatisticsToPlayers();
        scores.CalculateScore();
        scores.SaveLocalStatistics();
    }
    Player& seat(int index) { return core.game.players.playerslist.at(index); }

    CoreScoreController& scores = core.scoreController;
};

TEST_F(Scores, TheTopScoreWinsOrDrawsAndNoPointsGiveNoResult) {
    // Two seats sharing the top score both draw. A seat without points gets no result at all, not
    // even a loss when the other wins.
    const std::pair<std::vector<int>, std::vector<PlayerGameResult>> cases[] = {{{12, 7, 12}, {draw, lose, draw}},
                                                                                {{7, 12, 7}, {lose, win, lose}},
                                                                                {{0, 10}, {none, win}},
                                                                                {{0, 0}, {none, none}}};
    for (const auto& [points, results] : cases) {
        reach(points);
        scores.CalculateScore();
        for (const Player& player : core.game.players.playerslist) {
            const PlayerGameResult result = results[player.index];
            const PlayerStatistics& statistics = player.playerStatistics;
            EXPECT_EQ(player.playerGameScore.playerGameResult, result);
            EXPECT_EQ(std::tuple(statistics.exp, statistics.win, statistics.lose, statistics.draw),
                      std::tuple(points[player.index], result == win, result == lose, result == draw));
        }
    }
    EXPECT_EQ(seat(0).playerStatistics.elo, 0) << "nobody scored";
}

TEST_F(Scores, EqualScoresRankByTheEarlierLastWord) {
    reach({5, 9, 9});
    // One second before the time the other seats carry, so seat 2 goes ahead of seat 1 at nine
    // points each.
    seat(2).playerGameScore.date = "2026/03/14 11:59:59";
    const std::vector<Player> ranked = scores.CalculateScore();
    EXPECT_THAT(ranked, ElementsAre(seat(2), seat(1), seat(0)));
}

TEST_F(Scores, EloIsComputedFromTheOldRatings) {
    reach({10, 5});
    scores.CalculateScore();
    // Equal ratings expect half a point, so the winner gains 15 * (1 - 0.5) = 7.5. The loser would
    // fall to -7.5 and is held at 1.
    EXPECT_EQ(seat(0).playerStatistics.elo, 7.5f);
    EXPECT_EQ(seat(1).playerStatistics.elo, 1);

    reach({5, 10, 0});
    seat(0).playerStatistics.elo = 1400;
    seat(1).playerStatistics.elo = 1000;
    seat(2).playerStatistics.elo = 600;
    scores.CalculateScore();
    // Against 1000, a rating of 1400 expects 10/11 of a point, so losing costs 15 * 10/11 =
    // 13.636, and the winner gains the same. Seat 2 has no result and counts as half a point
    // against the winner's old 1000: 15 * (0.5 - 1/11) = 6.136.
    EXPECT_NEAR(seat(0).playerStatistics.elo, 1386.364, 0.001);
    EXPECT_NEAR(seat(1).playerStatistics.elo, 1013.636, 0.001);
    EXPECT_NEAR(seat(2).playerStatistics.elo, 606.136, 0.001);

    // The factor is 15 up to and including 2400 and 10 above it: 2401 + 10 * 0.5 = 2406.
    EXPECT_EQ(CoreScoreController::Elo(2400, 2400, 1), 2407.5f);
    EXPECT_EQ(CoreScoreController::Elo(2401, 2401, 1), 2406);
}

TEST_F(Scores, TheWordRatingIsTheMeanLengthInHundredthsOfFive) {
    // A skip has length 0 and still counts in the mean: 2.5 / 5 = 0.5. Nine letters are capped at
    // 1. Halves go to the even hundredth: 17 / 8 / 5 = 0.425 gives 0.42, while 19 / 8 / 5 = 0.475
    // gives 0.48.
    const std::pair<std::vector<int>, float> cases[] = {
        {{}, 0}, {{5, 0}, 0.5f}, {{9}, 1}, {{3, 2, 2, 2, 2, 2, 2, 2}, 0.42f}, {{3, 3, 3, 2, 2, 2, 2, 2}, 0.48f}};
    for (const auto& [lengths, rating] : cases) {
        reach({0, 0});
        for (const int length : lengths)
            core.composedWordController.AddWord(std::string(length, 'A'), {}, 1, "A", 0);
        EXPECT_EQ(scores.CalculateScoreRating(seat(1)), rating);
    }
}

TEST_F(Scores, OnlyALongerWordBecomesTheBest) {
    // Length is counted in letters. СЛОН has as many as TAPE but twice the bytes, and by bytes it
    // would also beat TAPER below.
    EXPECT_FALSE(CoreScoreController::CompareBestWord("СЛОН", "TAPE").isIncoming);
    EXPECT_EQ(CoreScoreController::CompareBestWord("TAPER", "СЛОН").word, "TAPER");
}

TEST_F(Scores, TheBoardFillCountsSkipsButStopsAtAHundred) {
    reach({0, 0});
    const auto percentAfter = [&](size_t moves) {
        // One more than the moves, for the starting word.
        core.game.composedWordlist.resize(moves + 1);
        return scores.PercentCompleted();
    };
    EXPECT_EQ(percentAfter(0), 0);
    // Five by five leaves 20 cells to fill, and 3 / 20 is 15 percent. On the nine-wide board it is
    // 72, where 12.5 becomes 12 and 37.5 becomes 38.
    EXPECT_EQ(percentAfter(3), 15);
    EXPECT_EQ(percentAfter(27), 100);
    core.setUpGame(settingsFor("CROCODILE"));
    EXPECT_EQ(percentAfter(9), 12);
    EXPECT_EQ(percentAfter(27), 38);
}

TEST_F(Scores, StatisticsAddUpOverGamesByNameAndType) {
    reach({0, 0});
    settle();
    EXPECT_FALSE(preferences().has(tableKey));

    reach({10, 4, 0});
    seat(0).playerGameScore.bestword = "TAPER";
    seat(0).playerGameScore.rating = 0.8f;
    settle();
    reach({3, 20});
    seat(0).playerGameScore.bestword = "APE";
    seat(0).playerGameScore.rating = 0.6f;
    // The same name with another type gets a row of its own, so B appears twice in the table.
    seat(1).playertype = PlayerType::npc;
    settle();

    EXPECT_TRUE(onDisk().has(tableKey));
    const std::vector<Player> table = CoreScoreController::LoadLocalStatistics(tableKey).players;
    // The third seat, C, had no points and is missing. Rows are ordered by exp: 20, 13, 4.
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(std::tuple(table[0].pname, table[0].playertype), std::tuple("B", PlayerType::npc));
    EXPECT_EQ(std::tuple(table[2].pname, table[2].playerStatistics.exp), std::tuple("B", 4));
    const PlayerStatistics& first = table[1].playerStatistics;
    EXPECT_EQ(std::tuple(first.exp, first.win, first.lose, first.bestword), std::tuple(13, 1, 1, "TAPER"));
    // Each game takes the mean of the old rating and its own, starting from 0: (0 + 0.8) / 2 =
    // 0.4, then (0.4 + 0.6) / 2 = 0.5.
    EXPECT_FLOAT_EQ(first.rating, 0.5f);

    CoreScoreController::DropScores();
    EXPECT_FALSE(onDisk().has(tableKey));
}

TEST_F(Scores, ADamagedTableIsKeptAsideBeforeANewOneIsWritten) {
    // The text parses, but exp is the largest 32-bit integer and leaves no room for the 10 points
    // to come. The new table starts from nothing.
    const std::string damaged = R"({"players":[{"pname":"A","playerStatistics":{"exp":2147483647}}]})";
    preferences().setString(tableKey, damaged);
    reach({10, 0});
    settle();
    EXPECT_EQ(CoreScoreController::LoadLocalStatistics(tableKey).players.at(0).playerStatistics.exp, 10);
    EXPECT_EQ(onDisk().getString(tableKey + std::string(".damaged")), damaged);
}

TEST_F(Scores, TablesAreNamedBySizeLanguageAndDiagonalRule) {
    // Set on the instance, yet the static function below picks it up.
    scores.onlineScorePrefix = "top";
    EXPECT_EQ(CoreScoreController::SetOnlineScoreName({7, 7}, 1, false), "top_77_1_0");
    EXPECT_EQ(CoreScoreController::SetLocalScoreName(GameType::single, {5, 5}, 0, true), "localscore_single_55_0_1");
}

} // namespace
} // namespace lt
