#pragma once

#include <cstdint>

// The one source of chance, so that a seed replays a game. Main thread only; not for secrets.
namespace lt {

void seedRandom(std::uint32_t seed);
/// From `first` to `last`, both included.
int randomInt(int first, int last);
float randomFloat(float low, float high);

} // namespace lt
