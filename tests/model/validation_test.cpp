/*
 * Checks which game states the validation accepts and which it refuses. Each test starts from the
 * same short game, played through the real controllers so that its scores, turn and word list
 * agree. One test carries that game on to its end, another breaks a single detail at a time in a
 * copy, and the last checks the online form of the state against the settings of a table.
 */
#include "model/game/validation.h"
#include "model/support/fixtures.h"

#include <cmath>

namespace lt {
namespace {

/// Three players on TAPER: TAPE, APES and a skip.
class Validation : public ModelTest {
protected:
    // TAPER fills cells 10 to 14, the middle row of a board of 25. TAPE puts its E on cell 7,
    // above the P on 12, and APES puts its S on cell 8, above the E on 13. The word list then
    // holds the starting word at 0, the two words at 1 and 2, and the skip at 3.
    Validation() {
        GameSettings settings = settingsFor("TAPER");
        settings.countplayers = 3;
        core.setUpGame(settings);
        playWord("TAPE", {10, 11, 12, 7}, 3);
        playWord("APES", {11, 12, 13, 8}, 3);
        skipTurn();
    }

    // Collects what an online game exchanges: the word list and one score for each seat, in seat
    // order.
    GameOnlineData onlineState() const {
        GameOnlineData state{.composedWordlist = core.game.composedWordlist};
        for (const Player& player : core.game.players.playerslist)
            state.playersGameScore.push_back(player.playerGameScore);
        return state;
    }
};

TEST_F(Validation, AcceptsSkipsDropOutsDeparturesAndAFinishedGame) {
    // Seat 2 has skipped once already. The four skips fall to seats 0, 1, 2 and 0, so the third
    // puts out seat 2 and the fourth seat 0, which leaves seat 1 alone in the game.
    for (int skip = 0; skip < 4; ++skip) {
        EXPECT_TRUE(isValid(core.game));
        skipTurn();
    }
    ASSERT_FALSE(core.game.players.playerslist[0].inGame());
    EXPECT_TRUE(isValid(core.game));

    // A player who leaves loses the points, and the scores are calculated again afterwards so that
    // the other figures agree with that.
    PlayerGameScore& departed = core.game.players.playerslist[1].playerGameScore;
    departed.playerstatus = PlayerStatus::outgame;
    departed.score = 0;
    core.scoreController.CalculateScore();
    EXPECT_TRUE(isValid(core.game));
    EXPECT_TRUE(isValid(onlineState(), core.game.gameSettings));
}

TEST_F(Validation, RefusesEveryBrokenInvariant) {
    // Entry 2 is APES, played by seat 1, so both helpers reach the same player's move.
    const auto word = [](Game& game) -> ComposedWord& { return game.composedWordlist[2]; };
    const auto player = [](Game& game) -> Player& { return game.players.playerslist[1]; };
    // Each damage breaks one rule and leaves the rest as it can. Cell 25 is the first beyond the
    // board, seat 3 the first beyond three players, and insertion index 4 the first beyond a word
    // of four letters. Cell 9 touches 13 only at a corner, and cell 14 is a proper neighbour of 13
    // but already holds the R.
    const std::pair<const char*, std::function<void(Game&)>> damages[] = {
        {"no game", [](Game& g) { g = {}; }},
        {"huge board", [](Game& g) { g.gameSettings.fieldsize.y = 1 << 30; }},
        {"unknown language", [](Game& g) { g.gameSettings.lang = 2; }},
        {"unknown game type", [](Game& g) { g.gameSettings.gametype = GameType{9}; }},
        {"unknown move time", [](Game& g) { g.gameSettings.timer = -5; }},
        {"first turn outside", [](Game& g) { g.gameSettings.firstturn = 3; }},
        {"short first word", [](Game& g) { g.gameSettings.firstword = "TAPE"; }},
        {"another first word", [](Game& g) { g.gameSettings.firstword = "PAPER"; }},
        {"turn outside", [](Game& g) { g.playerturnindex = 3; }},
        {"no turn", [](Game& g) { g.playerturnindex = -1; }},
        {"missing seat", [](Game& g) { g.players.playerslist.pop_back(); }},
        {"no starting word", [](Game& g) { g.composedWordlist.clear(); }},
        {"skip with cells", [](Game& g) { g.composedWordlist[3].composed = {99}; }},
        {"skip by nobody", [](Game& g) { g.composedWordlist[3].PlayerIndex = 3; }},
        {"wrong entry index", [&](Game& g) { word(g).index = 5; }},
        {"unknown entry type", [&](Game& g) { word(g).composetype = ComposeWordType{2}; }},
        {"cell outside", [&](Game& g) { word(g).composed.back() = 25; }},
        {"negative cell", [&](Game& g) { word(g).composed.front() = -1; }},
        {"short path", [&](Game& g) { word(g).composed.pop_back(); }},
        {"diagonal step", [&](Game& g) { word(g).composed.back() = 9; }},
        {"step around the edge",
         [&](Game& g) {
             // Cells 14 and 15 have consecutive numbers, but 14 ends one row and 15 begins the
             // next.
             word(g).word = "PERS", word(g).composed = {12, 13, 14, 15};
         }},
        {"cell used twice",
         [&](Game& g) {
             // Every step goes to a neighbour and every letter fits; only the return to cell 11 is
             // wrong.
             word(g).word = "APAS", word(g).composed = {11, 12, 11, 6};
         }},
        {"overwritten letter", [&](Game& g) { word(g).composed.back() = 14; }},
        {"letter not on the board", [&](Game& g) { word(g).word = "AXES"; }},
        {"another inserted letter", [&](Game& g) { word(g).insertLetter.letter = "X"; }},
        {"insertion outside", [&](Game& g) { word(g).insertLetter.indexinword = 4; }},
        {"markup as a letter", [&](Game& g) { word(g).word = "APE<", word(g).insertLetter.letter = "<"; }},
        {"repeated word",
         [&](Game& g) {
             // Cell 17, below the P, is empty, so the path itself is lawful, but entry 1 is TAPE
             // already.
             word(g) = {2, 1, {}, "TAPE", {10, 11, 12, 17}, {"E", 3}};
         }},
        {"wrong seat index", [&](Game& g) { player(g).index = 0; }},
        {"unknown player type", [&](Game& g) { player(g).playertype = PlayerType{3}; }},
        {"unearned points", [&](Game& g) { ++player(g).playerGameScore.score; }},
        {"points when out", [&](Game& g) { player(g).playerGameScore.playerstatus = PlayerStatus::endgame; }},
        {"rating above 1", [&](Game& g) { player(g).playerGameScore.rating = 2; }},
        {"experience about to overflow", [&](Game& g) { player(g).playerStatistics.exp = INT32_MAX; }},
        {"Elo not a number", [&](Game& g) { player(g).playerStatistics.elo = NAN; }},
        {"endless best word", [&](Game& g) { player(g).playerStatistics.bestword.assign(500, 'A'); }},
    };
    // Without this, the refusals below could come from the starting game and prove nothing.
    ASSERT_TRUE(isValid(core.game));
    for (const auto& [name, damage] : damages) {
        // A fresh copy for each case keeps the damages from adding up.
        Game game = core.game;
        damage(game);
        EXPECT_FALSE(isValid(game)) << name;
    }
}

TEST_F(Validation, AnOnlineStateMustFitItsTable) {
    GameOnlineData state = onlineState();
    const GameSettings& table = core.game.gameSettings;
    // PAPER makes a board of the same size, but the state's starting word is TAPER.
    EXPECT_FALSE(isValid(state, settingsFor("PAPER")));
    state.playersGameScore.push_back({.score = -1});
    EXPECT_TRUE(isValid(state, table)) << "scores beyond the seats are ignored";
    // Two scores are too few for a table of three seats.
    state.playersGameScore.resize(2);
    EXPECT_FALSE(isValid(state, table));
}

} // namespace
} // namespace lt
