/*
 * Judges records by range and table checks, and a game's history by playing it again. Settings
 * come first, because the replay takes the board size, the starting word and the number of seats
 * from them. A Replay then lays the entries one after another, and each seat's score must match
 * the points that this history yields. A whole game is reduced to a GameOnlineData first, so that
 * it passes through the same checks as the state of a table.
 */
#include "model/game/validation.h"

#include "base/unicode.h"
#include "model/game/options.h"

#include <algorithm>
#include <bitset>
#include <set>

namespace lt {
namespace {

// Two counts at this limit add up to 2,000,000,000, which still fits in a 32-bit int.
constexpr int largestCount = 1'000'000'000;
constexpr float highestElo = 1'000'000;
constexpr size_t longestDate = 32;

// Only the value decides T, and the bounds convert to it, so a float can be held against a plain 0
// and 1. NaN fails the comparison and is therefore refused.
template <class T>
bool within(T value, std::type_identity_t<T> first, std::type_identity_t<T> last) {
    return value >= first && value <= last;
}

bool isOffered(int value, const auto& table) {
    return std::ranges::find(table, value) != table.end();
}

bool isCount(int value) {
    return within(value, 0, largestCount);
}

// Counts letters, not bytes. An empty word passes here; for a played word it is insertAndSpell
// that turns it away.
bool fitsOnBoard(std::string_view word) {
    const std::u32string letters = decodeUtf8(word);
    return letters.size() <= options::mostCells && std::ranges::all_of(letters, isBoardLetter);
}

/// Lays the entries after the starting word on the board one by one.
class Replay {
public:
    explicit Replay(const GameSettings& settings)
        : _settings(settings), _board(settings.fieldsize.area(), empty), _words{settings.firstword} {
        const std::u32string word = decodeUtf8(settings.firstword);
        _board.replace(startingWord(settings).composed.front(), word.size(), word);
    }

    bool play(const ComposedWord& entry) {
        if (!within(entry.PlayerIndex, 0, _settings.countplayers - 1))
            return false;
        if (entry.composetype == ComposeWordType::skip)
            return entry.word.empty() && entry.composed.empty() && entry.insertLetter == ComposedWord::InsertLetter{};
        // The order matters: isPath proves the cells before insertAndSpell uses them as board
        // indexes. A refused entry can leave its word in the set or its letter on the board, so a
        // replay must not go on after false.
        return entry.composetype == ComposeWordType::word && fitsOnBoard(entry.word) && isPath(entry.composed) &&
               _words.insert(entry.word).second && insertAndSpell(entry);
    }

private:
    static constexpr char32_t empty = 0;

    bool isPath(const std::vector<int>& cells) const {
        std::bitset<options::mostCells> used;
        for (size_t i = 0; i < cells.size(); ++i) {
            // The range test must stand first: it guards the lookup in the bitset and, one round
            // later, the use of this cell as the previous one.
            if (!within<std::ptrdiff_t>(cells[i], 0, std::ssize(_board) - 1) || used[cells[i]])
                return false;
            if (i > 0 && !areNeighbours(cells[i - 1], cells[i], _settings.fieldsize.x, _settings.diagonal))
                return false;
            used.set(cells[i]);
        }
        return true;
    }

    // Fills one empty cell and then reads the whole path back. For "cat" on cells 5, 6, 7 with
    // position 1, cell 6 must be empty and the letter "a", while 5 and 7 must already hold c and
    // t. An empty cell is 0, which no board letter equals, so a second gap fails.
    bool insertAndSpell(const ComposedWord& entry) {
        const std::u32string word = decodeUtf8(entry.word);
        const auto& [letter, position] = entry.insertLetter;
        if (word.size() != entry.composed.size() || !within<std::ptrdiff_t>(position, 0, std::ssize(word) - 1))
            return false;
        char32_t& target = _board[entry.composed[position]];
        if (target != empty || letter != encodeUtf8(word[position]))
            return false;
        target = word[position];
        return std::ranges::equal(word, entry.composed, {}, {}, [this](int cell) { return _board[cell]; });
    }

    const GameSettings& _settings;
    std::u32string _board;
    std::set<std::string> _words;
};

bool isValidHistory(const std::vector<ComposedWord>& played, const GameSettings& settings) {
    if (played.empty() || played.front() != startingWord(settings))
        return false;
    Replay replay(settings);
    for (int i = 1; i < std::ssize(played); ++i)
        if (played[i].index != i || !replay.play(played[i]))
            return false;
    return true;
}

// A player who is no longer ingame must show 0, even if the history gives them 30 points. The enum
// ranges hold only while the named first and last enumerators stay the outermost.
bool isValidStanding(const PlayerGameScore& standing, int points) {
    return standing.score == (standing.playerstatus == PlayerStatus::ingame ? points : 0) &&
           isCount(standing.skipturn) &&
           within(standing.playerGameResult, PlayerGameResult::none, PlayerGameResult::draw) &&
           within(standing.playerstatus, PlayerStatus::ingame, PlayerStatus::endgame) &&
           fitsOnBoard(standing.bestword) && standing.date.size() <= longestDate && within(standing.rating, 0, 1);
}

bool isValidPlayer(const Player& player) {
    return within(player.playertype, PlayerType::local, PlayerType::online) && isValid(player.playerStatistics);
}

} // namespace

bool isBoardLetter(char32_t letter) {
    // The underscore must stay out because Position marks its empty cells with it.
    return letter > U' ' && !within(letter, 0x7f, 0xa0) &&
           std::u32string_view(U"<>?_\uFFFD").find(letter) == std::u32string_view::npos;
}

bool isValid(const GameSettings& settings) {
    return within(settings.gametype, GameType::single, GameType::tutorial) &&
           isOffered(settings.lang, options::languages) && isOffered(settings.fieldsize.x, options::boardSides) &&
           isOffered(settings.fieldsize.y, options::boardSides) && fitsOnBoard(settings.firstword) &&
           letterCount(settings.firstword) == settings.fieldsize.x &&
           isOffered(settings.countplayers, options::playerCounts) && isOffered(settings.timer, options::moveSeconds) &&
           within(settings.firstturn, 0, settings.countplayers - 1);
}

bool isValid(const GameOnlineData& state, const GameSettings& settings) {
    if (!isValid(settings) || std::ssize(state.playersGameScore) < settings.countplayers ||
        !within(state.playerturnindex, 0, settings.countplayers - 1) ||
        !isValidHistory(state.composedWordlist, settings))
        return false;
    for (int seat = 0; seat < settings.countplayers; ++seat)
        if (!isValidStanding(state.playersGameScore[seat], pointsOf(state.composedWordlist, seat)))
            return false;
    return true;
}

bool isValid(const Game& game) {
    GameOnlineData state{.composedWordlist = game.composedWordlist, .playerturnindex = game.playerturnindex};
    for (const Player& player : game.players.playerslist) {
        // The index must equal the number of players before it, so seats run 0, 1, 2 without gaps
        // or repeats.
        if (player.index != std::ssize(state.playersGameScore) || !isValidPlayer(player) || !isCount(player.bonuscoins))
            return false;
        state.playersGameScore.push_back(player.playerGameScore);
    }
    // The state check tolerates surplus scores, so the exact number of players is asked for here.
    return std::ssize(game.players.playerslist) == game.gameSettings.countplayers && isValid(state, game.gameSettings);
}

bool isValid(const PlayerStatistics& statistics) {
    return std::ranges::all_of(std::array{statistics.exp, statistics.win, statistics.lose, statistics.draw}, isCount) &&
           within(statistics.elo, 0, highestElo) && within(statistics.rating, 0, 1) &&
           fitsOnBoard(statistics.bestword) && statistics.date.size() <= longestDate &&
           isOffered(statistics.lang, options::languages);
}

bool isValid(const BestScore& table) {
    return std::ranges::all_of(table.players, isValidPlayer);
}

} // namespace lt
