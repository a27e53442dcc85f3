#pragma once

#include "base/geometry.h"
#include "model/game/players.h"

#include <string>
#include <vector>

// A cell is addressed by row × width + column, rows counted from the top.
namespace lt {

enum class GameType { single, friends, online, tutorial, none };
enum class ComposeWordType { word, skip };

/// As it is written into preference keys.
std::string gameTypeName(GameType type);

struct GameSettings {
    GameType gametype = GameType::single;
    int lang = 0; ///< 0 Russian, 1 English
    Vec2i fieldsize{5, 5};
    std::string firstword;
    int countplayers = 2;
    int timer = 0; ///< seconds per move, or options::noTimer
    bool diagonal = false;
    bool onlyfriends = false;
    int firstturn = 0;

    bool operator==(const GameSettings&) const = default;
    void fields(auto& field) {
        field("gametype", gametype);
        field("lang", lang);
        field("fieldsize", fieldsize);
        field("firstword", firstword);
        field("countplayers", countplayers);
        field("timer", timer);
        field("diagonal", diagonal);
        field("onlyfriends", onlyfriends);
        field("firstturn", firstturn);
    }
};

/// A played word or a skip.
struct ComposedWord {
    struct InsertLetter {
        std::string letter;
        int indexinword = -1; ///< -1 for the starting word and for skips

        bool operator==(const InsertLetter&) const = default;
        void fields(auto& field) {
            field("letter", letter);
            field("indexinword", indexinword);
        }
    };

    int index = 0;        ///< the position in the list of played words
    int PlayerIndex = -1; ///< -1 for the starting word
    ComposeWordType composetype = ComposeWordType::word;
    std::string word;
    std::vector<int> composed; ///< the cell of each letter
    InsertLetter insertLetter;

    bool operator==(const ComposedWord&) const = default;
    void fields(auto& field) {
        field("index", index);
        field("PlayerIndex", PlayerIndex);
        field("composetype", composetype);
        field("word", word);
        field("composed", composed);
        field("insertLetter", insertLetter);
    }
};

/// One game, exactly as it is saved. The board is not stored: the played words spell it.
struct Game {
    Players players;
    std::vector<ComposedWord> composedWordlist; ///< entry 0 is the starting word
    GameSettings gameSettings;
    int playerturnindex = -1;
    int gameturnindex = 0;
    int timestreamsecond = 0; ///< seconds left in the move, or options::noTimer

    bool operator==(const Game&) const = default;
    void fields(auto& field) {
        field("players", players);
        field("composedWordlist", composedWordlist);
        field("gameSettings", gameSettings);
        field("playerturnindex", playerturnindex);
        field("gameturnindex", gameturnindex);
        field("timestreamsecond", timestreamsecond);
    }
};

/// The state that an online table carries.
struct GameOnlineData {
    std::vector<PlayerGameScore> playersGameScore; ///< in seat order
    std::vector<ComposedWord> composedWordlist;
    int playerturnindex = 0;

    bool operator==(const GameOnlineData&) const = default;
    void fields(auto& field) {
        field("playersGameScore", playersGameScore);
        field("composedWordlist", composedWordlist);
        field("playerturnindex", playerturnindex);
    }
};

/// Entry 0 of a game with these settings: the first word across the middle row.
ComposedWord startingWord(const GameSettings& settings);

/// The total length of that player's words.
int pointsOf(const std::vector<ComposedWord>& played, int playerIndex);

/// The letter of every cell, empty where there is none. The game must be valid or empty.
std::vector<std::string> boardLetters(const Game& game);

bool areNeighbours(int cell, int other, int width, bool diagonal);

} // namespace lt
