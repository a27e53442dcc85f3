/*
 * Counts attempts per key in fixed windows: the first attempt opens one, and later attempts do not
 * prolong it.
 */
#include "server/core/rate_limit.h"

namespace lt::server {

RateLimit::RateLimit(Clock now, int attempts, Duration period)
    : _now(std::move(now)), _attempts(attempts), _period(period) {}

bool RateLimit::take(const std::string& key) {
    const Time now = _now();
    forgetEndedWindows(now);
    Window& window = _windows[key];
    // A new entry's end is the epoch, so it counts as over and gets a full period here.
    if (window.ends <= now)
        window = {.ends = now + _period};
    if (window.used == _attempts)
        return false;
    ++window.used;
    return true;
}

void RateLimit::giveBack(const std::string& key) {
    // With its only attempt returned, the key's next one opens a new window.
    if (const auto found = _windows.find(key); found != _windows.end() && --found->second.used == 0)
        _windows.erase(found);
}

void RateLimit::forgetEndedWindows(Time now) {
    if (now < _nextCleaning)
        return;
    std::erase_if(_windows, [now](const auto& entry) { return entry.second.ends <= now; });
    _nextCleaning = now + _period;
}

} // namespace lt::server
