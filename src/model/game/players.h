#pragma once

#include "base/clock.h"

#include <string>
#include <vector>

namespace lt {

enum class PlayerType { local, npc, online };
/// `outgame` has left an online table; `endgame` is out after two skips in a row.
enum class PlayerStatus { ingame, outgame, endgame };
enum class PlayerGameResult { none, win, lose, draw };

/// A player's standing in one game.
struct PlayerGameScore {
    int score = 0;    ///< the total length of the player's words; 0 once the player is out
    int skipturn = 0; ///< skips in a row
    PlayerGameResult playerGameResult = PlayerGameResult::none;
    PlayerStatus playerstatus = PlayerStatus::ingame;
    std::string bestword;
    std::string date = localNow().text(); ///< of the last word
    float rating = 0;                     ///< 0 to 1

    bool operator==(const PlayerGameScore&) const = default;
    void fields(auto& field) {
        field("score", score);
        field("skipturn", skipturn);
        field("playerGameResult", playerGameResult);
        field("playerstatus", playerstatus);
        field("bestword", bestword);
        field("date", date);
        field("rating", rating);
    }
};

/// What a player has achieved over all games of one kind.
struct PlayerStatistics {
    int exp = 0; ///< total points
    int win = 0;
    int lose = 0;
    int draw = 0;
    float elo = 0;
    float rating = 0; ///< 0 to 1
    std::string bestword;
    std::string date = localNow().text(); ///< of the last update
    int lang = 0;                         ///< set by the game server only
    int field = 0;                        ///< set by the game server only; below 1 it has no statistics

    bool operator==(const PlayerStatistics&) const = default;
    void fields(auto& key) {
        key("exp", exp);
        key("win", win);
        key("lose", lose);
        key("draw", draw);
        key("elo", elo);
        key("rating", rating);
        key("bestword", bestword);
        key("date", date);
        key("lang", lang);
        key("field", field);
    }
};

struct Player {
    using PlayerGameScore = lt::PlayerGameScore;
    using PlayerStatistics = lt::PlayerStatistics;

    int index = -1;       ///< the seat
    std::string netindex; ///< the network id of an online player; "NPC" for a robot
    std::string pname;
    bool isFriend = false;
    int likerscount = 0;
    PlayerType playertype = PlayerType::local;
    PlayerGameScore playerGameScore;
    PlayerStatistics playerStatistics;
    int bonuscoins = 0; ///< free hints of this game

    bool inGame() const { return playerGameScore.playerstatus == PlayerStatus::ingame; }

    bool operator==(const Player&) const = default;
    void fields(auto& field) {
        field("index", index);
        field("netindex", netindex);
        field("pname", pname);
        field("isFriend", isFriend);
        field("likerscount", likerscount);
        field("playertype", playertype);
        field("playerGameScore", playerGameScore);
        field("playerStatistics", playerStatistics);
        field("bonuscoins", bonuscoins);
    }
};

struct Players {
    using Player = lt::Player;

    std::vector<Player> playerslist; ///< in seat order

    bool operator==(const Players&) const = default;
    void fields(auto& field) { field("playerslist", playerslist); }
};

/// A local score table, or the game server's top table.
struct BestScore {
    std::vector<Player> players;

    bool operator==(const BestScore&) const = default;
    void fields(auto& field) { field("players", players); }
};

} // namespace lt
