#pragma once

#include <iosfwd>

namespace lt {

class Driver;

/// Answers each line of `input` with one line of JSON, until "quit" or the end of the input, and then quits the game.
///
///     wait SECONDS            tap NAME-OR-TEXT        trace CELL CELL...
///     press X Y               move X Y                release
///     type TEXT               key enter|backspace|back
///     screen                  game                    shot FILE
///     resize W H              pause                   resume                  quit
///
/// Positions are pixels of a screenshot, from its upper left. In real time, frames go on between the commands.
void serveCommands(Driver& driver, std::istream& input, std::ostream& output);

} // namespace lt
