#pragma once

#include "server/core/time.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace lt::server {

/// Recognises a request that comes again soon after itself, as a retry does, and keeps what the first was answered.
class Repeats {
public:
    Repeats(Clock now, Duration window) : _now(std::move(now)), _window(window) {}

    /// What `key` was noted with, when that was within the window before this time, which then restarts the window.
    std::optional<int> repeatOf(const std::string& key);
    void note(const std::string& key, int answer = 0);

private:
    struct Seen {
        Time last;
        int answer = 0;
    };

    const Clock _now;
    const Duration _window;
    std::unordered_map<std::string, Seen> _lastSeen;
    Time _nextCleaning;
};

} // namespace lt::server
