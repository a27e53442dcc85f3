/*
 * Drives the global game without any screens: makes settings, loads a dictionary, and plays or
 * skips turns directly on the controllers. Each turn adds its entry to the word list, updates the
 * standing of the player whose turn it is, and passes the turn last. The self-play loop feeds the
 * robot's own moves back through the same steps.
 */
#include "model/support/play.h"

#include "base/unicode.h"
#include "model/config/core_config_controller.h"
#include "model/robot/word_search.h"
#include "text/language.h"

namespace lt {

GameSettings settingsFor(const std::string& firstword) {
    // Counts letters rather than bytes, so a Cyrillic word gets the right board too: TAPER gives 5
    // by 5.
    const int side = letterCount(firstword);
    return {.gametype = GameType::friends,
            .lang = configuration().systemlanguage,
            .fieldsize = {side, side},
            .firstword = firstword,
            .timer = options::noTimer};
}

void useLanguage(int language, bool userDictionary) {
    configuration().systemlanguage = Language::selectlang = language;
    WordController& words = CoreController::CoreBuild().wordController;
    words.PrepareDict(userDictionary);
    // Waits for the dictionary, so that callers can use its words at once.
    words.awaitDict();
}

void playWord(const ComposedWord& move) {
    CoreController& core = CoreController::CoreBuild();
    Player& player = core.playersController.GetTurnPlayer();
    core.composedWordController.AddWord(move.word, move.composed, player.index, move.insertLetter.letter,
                                        move.insertLetter.indexinword);
    PlayerGameScore& standing = player.playerGameScore;
    // Read after AddWord, so that the total includes the new word.
    standing.score = core.composedWordController.GetResultWord(player.index);
    standing.rating = core.scoreController.CalculateScoreRating(player);
    standing.bestword = CoreScoreController::CompareBestWord(move.word, standing.bestword).word;
    // Only skips in a row count, so a word starts the count afresh.
    standing.skipturn = 0;
    core.playersController.NextPlayerInList();
}

void playWord(const std::string& word, std::vector<int> cells, int inserted) {
    playWord({.word = word, .composed = std::move(cells), .insertLetter = {letterAt(word, inserted), inserted}});
}

void skipTurn() {
    CoreController& core = CoreController::CoreBuild();
    core.composedWordController.AddEmptyWord(core.game.playerturnindex);
    PlayerGameScore& standing = core.playersController.GetTurnPlayer().playerGameScore;
    if (++standing.skipturn > 1) {
        standing.score = 0;
        standing.playerstatus = PlayerStatus::endgame;
    }
    // Comes last, because the lines above look up the player by the current turn.
    core.playersController.NextPlayerInList();
}

Position currentPosition() {
    const Game& game = CoreController::CoreBuild().game;
    return Position::of(game, boardLetters(game), game.gameSettings.fieldsize);
}

void selfPlay(int maxlength, const std::function<void(const Position&)>& beforeMove) {
    const auto words = CoreController::CoreBuild().wordController.OnlyWordDict;
    while (true) {
        // Taken anew in each round, since the move just played has changed the board.
        const Position position = currentPosition();
        beforeMove(position);
        const auto move = WordSearch(position).RunFindWords(*words, maxlength);
        if (!move)
            return;
        playWord(*move);
    }
}

} // namespace lt
