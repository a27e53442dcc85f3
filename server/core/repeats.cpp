/*
 * Keeps each key's answer with the time it was last seen, which every recognised repeat moves
 * forward.
 */
#include "server/core/repeats.h"

namespace lt::server {

std::optional<int> Repeats::repeatOf(const std::string& key) {
    const Time now = _now();
    if (now >= _nextCleaning) {
        std::erase_if(_lastSeen, [&](const auto& entry) { return entry.second.last + _window <= now; });
        _nextCleaning = now + _window;
    }
    const auto found = _lastSeen.find(key);
    // The cleaning runs at most once per window, so an expired entry may still be here.
    if (found == _lastSeen.end() || found->second.last + _window <= now)
        return std::nullopt;
    found->second.last = now;
    return found->second.answer;
}

void Repeats::note(const std::string& key, int answer) {
    _lastSeen[key] = {.last = _now(), .answer = answer};
}

} // namespace lt::server
