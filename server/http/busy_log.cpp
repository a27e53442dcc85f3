/*
 * Counts the requests answered with 503 by cause and turns the counts into one log line. No timer
 * runs: note itself calls write when the next line is due, so counts gathered after a line stay
 * until a later call finds the minute over.
 */
#include "server/http/busy_log.h"

#include "base/log.h"

#include <fmt/core.h>

namespace lt::server {

void BusyLog::note(Cause cause) {
    const std::scoped_lock lock(_mutex);
    ++_counts[cause];
    if (std::chrono::steady_clock::now() >= _nextLine)
        write();
}

// Needs _mutex held, which note has locked.
void BusyLog::write() {
    // In the order of Cause, whose values index both this array and _counts.
    static constexpr const char* explanations[causes] = {"the request bodies' memory was full",
                                                         "one address had its share of that memory",
                                                         "the workers' queue was full",
                                                         "the server was stopping",
                                                         "newcomers found the handlers' queue long",
                                                         "one address had its share of that queue"};
    std::string causes;
    for (int cause = 0; cause < BusyLog::causes; ++cause) {
        if (_counts[cause] > 0)
            causes += fmt::format("{}{}: {}", causes.empty() ? "" : "; ", explanations[cause], _counts[cause]);
    }
    logLine("answered HTTP 503 (busy) since the last such line, because " + causes);
    _counts = {};
    _nextLine = std::chrono::steady_clock::now() + std::chrono::minutes(1);
}

} // namespace lt::server
