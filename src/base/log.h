#pragma once

#include <functional>
#include <string_view>

namespace lt {

/// Writes one diagnostic line, to standard error unless redirected. Safe on any thread.
void logLine(std::string_view line);

/// Sends the log elsewhere; an empty sink restores standard error.
void setLogSink(std::function<void(std::string_view)> sink);

} // namespace lt
