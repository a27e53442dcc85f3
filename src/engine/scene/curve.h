#pragma once

#include <vector>

namespace lt {

/// A cubic curve through keys with tangents. It holds its end values outside the keys.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    /// In order of time; linear from (0, 0) to (1, 1) by default.
    std::vector<Key> keys{{0, 0, 1, 1}, {1, 1, 1, 1}};

    float evaluate(float time) const;
};

} // namespace lt
