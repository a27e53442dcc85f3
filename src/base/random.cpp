/*
 * Both draws share one generator, seeded from the system on first use until `seedRandom` resets
 * it. An empty or reversed range gives its first bound without a draw.
 */
#include "base/random.h"

#include <random>

namespace lt {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

} // namespace

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

int randomInt(int first, int last) {
    return last <= first ? first : std::uniform_int_distribution(first, last)(generator());
}

float randomFloat(float low, float high) {
    return high <= low ? low : std::uniform_real_distribution(low, high)(generator());
}

} // namespace lt
