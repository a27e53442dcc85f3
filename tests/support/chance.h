#pragma once

#include <random>
#include <string>

namespace lt {

/// `usual`, unless the environment variable of that name asks for a longer or another run.
int fromEnvironment(const char* name, int usual);

/// The test's own dice, seeded by LETTERTRAIL_SEED, so that a failure can be replayed.
class Chance {
public:
    const int seed = fromEnvironment("LETTERTRAIL_SEED", 1);

    /// From 0 to `count` - 1.
    int below(size_t count) { return static_cast<int>(_generator() % count); }
    auto oneOf(const auto& choices) { return choices[below(std::size(choices))]; }
    /// The text with one thing wrong. Mostly a number is changed, which keeps JSON readable and so reaches furthest.
    std::string damaged(std::string text);

private:
    std::mt19937 _generator{static_cast<unsigned>(seed)};
};

} // namespace lt
