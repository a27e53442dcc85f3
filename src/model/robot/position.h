#pragma once

#include "model/game/game.h"

namespace lt {

/// All that a search knows of a game: a copy that belongs to the worker.
struct Position {
    static constexpr char32_t emptyCell = U'_';

    /// `labels` holds what each cell shows; its first letter counts.
    static Position of(const Game& game, const std::vector<std::string>& labels, Vec2i fieldsize);

    Vec2i fieldsize;
    bool diagonal = false;
    std::u32string thisfield; ///< the letters in cell order
    std::vector<std::string> played;
};

} // namespace lt
