#pragma once

#include "server/core/time.h"

#include <string>
#include <unordered_map>

namespace lt::server {

/// Allows each key a number of attempts in a period that begins with its first one.
class RateLimit {
public:
    RateLimit(Clock now, int attempts, Duration period);

    /// Counts an attempt; false when the key has none left.
    bool take(const std::string& key);
    /// Returns an attempt that turned out to be harmless.
    void giveBack(const std::string& key);

private:
    struct Window {
        Time ends;
        int used = 0;
    };

    void forgetEndedWindows(Time now);

    const Clock _now;
    const int _attempts;
    const Duration _period;
    std::unordered_map<std::string, Window> _windows;
    Time _nextCleaning;
};

} // namespace lt::server
