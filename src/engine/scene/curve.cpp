/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values and
 * tangents.
 */
#include "engine/scene/curve.h"

#include <algorithm>

namespace lt {

float Curve::evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Finds the first key strictly later than time, so span below is above 0 even when two keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& from = *(next - 1);
    if (next == keys.end())
        return from.value;

    // Hermite's cubic
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * next->value - rest * span * next->inTangent);
}

} // namespace lt
