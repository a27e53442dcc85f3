/*
 * Turns the numeric options of the game settings into dropdown texts, one for each value and in
 * the same order, so that a text's index is also the index of its value.
 */
#pragma once

#include "base/geometry.h"
#include "model/game/options.h"

#include <span>
#include <string>
#include <vector>

namespace lt {

std::vector<std::string> textsOf(std::span<const int> values, auto format) {
    std::vector<std::string> texts;
    for (const int value : values)
        texts.push_back(format(value));
    return texts;
}

inline std::vector<std::string> numberTexts(std::span<const int> values) {
    return textsOf(values, [](int value) { return std::to_string(value); });
}

/// "5x5"
inline std::string boardSizeText(Vec2i size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// A side serves for both dimensions, so 6 gives "6x6".
inline std::vector<std::string> boardSizeTexts() {
    return textsOf(options::boardSides, [](int side) { return boardSizeText({side, side}); });
}

} // namespace lt
