#pragma once

#include <array>

/// What a game may be set up with.
namespace lt::options {

/// The move time that means no limit.
inline constexpr int noTimer = -100;
inline constexpr std::array playerCounts{2, 3, 4, 5, 6, 7, 8, 9, 10};
inline constexpr std::array moveSeconds{noTimer, 15, 30, 45, 60, 90, 120, 180, 240, 300};
inline constexpr std::array boardSides{2, 3, 4, 5, 6, 7, 8, 9};
/// Russian and English.
inline constexpr std::array languages{0, 1};

inline constexpr int mostCells = boardSides.back() * boardSides.back();

} // namespace lt::options
