#pragma once

#include "model/config/core_config_controller.h"
#include "model/game/game.h"

#include <optional>
#include <string_view>

namespace lt {

class CoreController;

/// Settles finished games and keeps the local score tables.
class CoreScoreController {
public:
    using BestScore = lt::BestScore;

    /// The higher game score first; of equal ones, the one reached earlier.
    struct SortBestGameScores {
        bool operator()(const Player& a, const Player& b) const;
    };
    /// The greater experience first; of equal ones, the one reached earlier.
    struct SortBestStatistics {
        bool operator()(const Player& a, const Player& b) const;
    };
    struct BestWord {
        std::string word;
        bool isIncoming = false;
    };

    explicit CoreScoreController(CoreController& root) : coreController(root) {}

    /// Gives the game's players their results, statistics and Elo, and answers copies of them, best first.
    /// Call it once a game.
    std::vector<Player> CalculateScore();
    /// The same for any players of one finished game, given in seat order: the game server settles its tables so.
    static std::vector<Player> SettlePlayers(std::vector<Player> players);
    /// Copies of the game's players, best first.
    std::vector<Player> ResultatSortPlayersScore() const;
    /// The incoming word wins only when it is longer.
    static BestWord CompareBestWord(std::string_view incomingword, std::string_view byword);
    /// From 0 to 1, by the mean length of the player's moves in this game.
    float CalculateScoreRating(const Player& player) const;
    /// The same for any list of moves, such as a table's on the game server.
    static float WordRating(const std::vector<ComposedWord>& played, int playerIndex);
    static float CalculateStatisticsRating(const Player& player);
    /// True when anybody has scored.
    static bool CheckAllPlayerNonZeroResult(const std::vector<Player>& players);
    /// The first of the `ranked` players is rated against the second, and every other against the first.
    static void CalculateElo(std::vector<Player>& ranked);
    /// The new rating of a player rated `elo1` after the outcome `nu` against one rated `elo2`.
    static float Elo(float elo1, float elo2, float nu);
    static float ConvertResultToElo(PlayerGameResult result);
    /// How full the board is, from 0 to 100. A skip counts like a word.
    int PercentCompleted() const;

    static std::string SetLocalScoreName(GameType type, Vec2i size, int lang, bool diagonal);
    /// The key of the current game's table.
    std::string scorename() const;
    static std::optional<BestScore> CheckSavedStatistics(const std::string& key);
    /// Best first; empty when nothing is stored.
    static BestScore LoadLocalStatistics(const std::string& key);
    /// A line of the table belongs to the player of the same name and type.
    void GiveLocalStatisticsToPlayers();
    void SaveLocalStatistics() const;
    /// Deletes every local table.
    static void DropScores();
    /// Every local table's line of a local player named `from` goes by `to`; where `to` has a line already, the two
    /// are added up. Writes nothing when no table has such a line.
    static void RenameLocalPlayers(const std::vector<CoreConfigController::Rename>& renames);

    static std::string SetOnlineScoreName(Vec2i size, int lang, bool diagonal);
    /// The same with another prefix than this installation's.
    static std::string SetOnlineScoreName(std::string_view prefix, Vec2i size, int lang, bool diagonal);

    CoreController& coreController;
    /// What online score names begin with: the installation's `constscorename`, handed over by the online client.
    std::string onlineScorePrefix = "???";
};

} // namespace lt
