/*
 * Plays a simple game by itself and keeps the state that a client would upload. Each move appends
 * an entry to the word list, updates the standing of the seat whose turn it is and hands the turn
 * on, so calls can be chained. `settings` and `state` are turned into JSON only when info() and
 * data() are called, so a test can change either beforehand.
 */
#include "server/harness/sample_game.h"

#include "base/json.h"
#include "base/unicode.h"
#include "model/scores/core_score_controller.h"

#include <algorithm>

namespace lt::server {
namespace {

constexpr size_t longestWord = 5;

/// An empty cell, then as many filled ones as follow easily.
std::vector<int> findPath(const std::vector<std::string>& board, int width) {
    // Adds the lowest-numbered filled neighbour that is not on the path yet. It never goes back to
    // try another way.
    const auto step = [&](std::vector<int>& path) {
        for (int cell = 0; cell < std::ssize(board); ++cell) {
            if (!board[cell].empty() && areNeighbours(path.back(), cell, width, false) &&
                std::ranges::count(path, cell) == 0) {
                path.push_back(cell);
                return true;
            }
        }
        return false;
    };
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        std::vector<int> path{cell};
        // A filled start cell skips the loop and is passed over with its path of 1. An empty one
        // grows to 5 cells at most, four of them filled.
        while (board[cell].empty() && path.size() < longestWord && step(path)) {
        }
        if (path.size() > 1)
            return path;
    }
    throw std::logic_error("the board is full");
}

} // namespace

// The first word is as long as the side: 5 gives TRAIL, 2 gives TR.
GameSettings sampleSettings(int players, int side) {
    return {.gametype = GameType::online,
            .lang = 1,
            .fieldsize = {side, side},
            .firstword = std::string("TRAILHEAD").substr(0, side),
            .countplayers = players,
            .timer = 120};
}

SampleGame::SampleGame(GameSettings chosen) : settings(std::move(chosen)) {
    // Of one date, so that two samples of one game are alike whenever they were made.
    state.playersGameScore.resize(settings.countplayers, PlayerGameScore{.date = "2026/01/01 12:00:00"});
    // The starting word is entry 0, so the first move gets index 1.
    state.composedWordlist = {startingWord(settings)};
    state.playerturnindex = settings.firstturn;
}

SampleGame& SampleGame::playWord() {
    auto board = boardLetters({.composedWordlist = state.composedWordlist, .gameSettings = settings});
    ComposedWord entry{.index = static_cast<int>(state.composedWordlist.size()),
                       .PlayerIndex = state.playerturnindex,
                       .composed = findPath(board, settings.fieldsize.x)};
    // A letter of its own for every cell keeps the words apart.
    entry.insertLetter = {board[entry.composed[0]] = encodeUtf8(U'А' + entry.composed[0]), 0};
    for (const int cell : entry.composed)
        entry.word += board[cell];
    PlayerGameScore& standing = state.playersGameScore[entry.PlayerIndex];
    standing.score += letterCount(entry.word);
    standing.bestword = CoreScoreController::CompareBestWord(entry.word, standing.bestword).word;
    standing.skipturn = 0;
    state.composedWordlist.push_back(entry);
    // The rating is worked out from the word list, so the new entry goes in first.
    standing.rating = CoreScoreController::WordRating(state.composedWordlist, entry.PlayerIndex);
    return passTurn();
}

SampleGame& SampleGame::skip() {
    state.composedWordlist.push_back({.index = static_cast<int>(state.composedWordlist.size()),
                                      .PlayerIndex = state.playerturnindex,
                                      .composetype = ComposeWordType::skip});
    // A second skip without a word in between puts the seat out with a score of 0.
    if (PlayerGameScore& standing = state.playersGameScore[state.playerturnindex]; ++standing.skipturn > 1) {
        standing.score = 0;
        standing.playerstatus = PlayerStatus::endgame;
    }
    return passTurn();
}

SampleGame& SampleGame::noteDeparture(int seat) {
    state.playersGameScore[seat].score = 0;
    state.playersGameScore[seat].playerstatus = PlayerStatus::outgame;
    return *this;
}

SampleGame& SampleGame::passTurn() {
    // Passes over seats that are no longer in the game. With all of them out, one full round ends
    // at the seat where it began.
    for (int step = 0; step < settings.countplayers; ++step) {
        state.playerturnindex = (state.playerturnindex + 1) % settings.countplayers;
        if (state.playersGameScore[state.playerturnindex].playerstatus == PlayerStatus::ingame)
            break;
    }
    return *this;
}

std::string SampleGame::info() const {
    return toJson(settings);
}

std::string SampleGame::data() const {
    return toJson(state);
}

} // namespace lt::server
