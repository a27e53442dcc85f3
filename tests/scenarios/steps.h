#pragma once

#include "scenarios/driver_process.h"

#include <optional>

// What many scenarios do, by touches alone and in either language.
namespace lt::steps {

struct GameChoice {
    GameType type = GameType::single; ///< or `friends`
    int side = 5;
    int players = 2;
    std::string timer{};     ///< as the list shows it: "00:15", "--:--"; empty leaves the default
    std::string firstword{}; ///< empty for a random one; it must be `side` letters long
    bool diagonal = false;   ///< flips the switch
    int slot = 0;            ///< must be empty
};

/// Answers "No" to the three questions of the first run, which leaves the main menu in the edged light theme.
void passFirstRun(DriverProcess& driver);
/// Opens the list of that name and chooses the option with that text.
void choose(DriverProcess& driver, const std::string& list, const std::string& option);
/// On the new-game panel, however it was reached: makes the choices and starts.
void fillNewGame(DriverProcess& driver, const GameChoice& choice = {});
/// From the main menu to the first turn.
void startGame(DriverProcess& driver, const GameChoice& choice = {});

/// The longest move up to that length in the built-in dictionary, by the robot's own search.
std::optional<ComposedWord> findMove(const Game& game, int maxLength = 5);
/// Traces the word and chooses its new letter.
void playWord(DriverProcess& driver, const ComposedWord& word);
/// Lifts the cover in a friends game; otherwise waits until the screen says that it is the user's turn.
/// False when the game ends instead.
bool awaitTurn(DriverProcess& driver);
/// The turn must be open. Plays a move, or skips when there is none. Throws unless the game records it.
void playTurn(DriverProcess& driver);
/// Through the in-game menu, like the next.
void skipTurn(DriverProcess& driver);
void leaveGame(DriverProcess& driver);
/// Plays every local turn until the game is settled.
void playToTheEnd(DriverProcess& driver);
/// The result button has taken the hint's place.
bool isOver(DriverProcess& driver);

} // namespace lt::steps
