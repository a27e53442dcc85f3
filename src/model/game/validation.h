#pragma once

#include "model/game/game.h"

// The gate for records from a save, a peer or the server. What passes can be used without further checks: its
// indexes are in range, its words spell one board by the rules, and its numbers are far from overflowing.
// Whether a word is in a dictionary is not asked, since every player may have their own.
namespace lt {

/// The settings of a game that has been set up.
bool isValid(const GameSettings& settings);
bool isValid(const Game& game);
/// A state of a table with these settings. Scores beyond the table's seats are not looked at.
bool isValid(const GameOnlineData& state, const GameSettings& settings);
bool isValid(const PlayerStatistics& statistics);
bool isValid(const BestScore& table);

/// Anything that a cell can show: no blank, no control character and none of the board's or the labels' own marks.
bool isBoardLetter(char32_t letter);

} // namespace lt
