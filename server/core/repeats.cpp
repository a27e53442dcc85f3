#include "server/core/repeats.h"

namespace lt::server {

bool Repeats::isRepeat(const std::string& key) {
    const Time now = _now();
    if (now >= _nextCleaning) {
        std::erase_if(_lastSeen, [&](const auto& entry) { return entry.second + _window <= now; });
        _nextCleaning = now + _window;
    }
    const auto found = _lastSeen.find(key);
    if (found == _lastSeen.end() || found->second + _window <= now)
        return false;
    found->second = now;
    return true;
}

void Repeats::note(const std::string& key) {
    _lastSeen[key] = _now();
}

} // namespace lt::server
