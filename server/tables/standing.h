#pragma once

#include "model/game/game.h"

// A seat's standing as the rules derive it from what the seat has played, so that a state can only claim that.
namespace lt::server {

/// Skips in a row at the end of that player's moves.
int skipsInARow(const std::vector<ComposedWord>& played, int seat);

/// Points, skips in a row, whether two of them have put the seat out, its best word and its word rating, each from
/// the moves; the result, and the date of the last word, which only the mover's clock knows, are kept from `given`.
/// A seat out after its skips has no points; so has one who has left, whose status the caller sets.
PlayerGameScore derivedStanding(const std::vector<ComposedWord>& played, int seat, PlayerGameScore given);

/// Whether `claimed` is that standing, with no result yet.
bool isDerived(const std::vector<ComposedWord>& played, int seat, const PlayerGameScore& claimed);

} // namespace lt::server
