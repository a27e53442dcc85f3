#pragma once

#include "model/core_controller.h"
#include "model/robot/position.h"

// Moves on the current game, recorded as the turn cycle records them.
namespace lt {

/// A valid game of two friends without a time limit, on a square board as wide as the word.
GameSettings settingsFor(const std::string& firstword);
/// Makes it the configured and the display language, and loads its dictionary.
void useLanguage(int language, bool userDictionary = false);

/// Scores the word for the turn player and passes the turn.
void playWord(const ComposedWord& move);
void playWord(const std::string& word, std::vector<int> cells, int inserted);
/// The second skip in a row puts the player out.
void skipTurn();

Position currentPosition();
/// Lets the robot play the current game until it finds no word. `beforeMove` sees every position it is asked about.
void selfPlay(int maxlength, const std::function<void(const Position&)>& beforeMove);

} // namespace lt
