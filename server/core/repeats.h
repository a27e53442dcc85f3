#pragma once

#include "server/core/time.h"

#include <string>
#include <unordered_map>

namespace lt::server {

/// Recognises a request that comes again soon after itself, as a retry does.
class Repeats {
public:
    Repeats(Clock now, Duration window) : _now(std::move(now)), _window(window) {}

    /// Whether `key` was noted within the window before this time, which then restarts the window.
    bool isRepeat(const std::string& key);
    void note(const std::string& key);

private:
    const Clock _now;
    const Duration _window;
    std::unordered_map<std::string, Time> _lastSeen;
    Time _nextCleaning;
};

} // namespace lt::server
