#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace lt {

/// Writes one diagnostic line, to standard error unless redirected. Safe on any thread.
void logLine(std::string_view line);
/// The same for a warning or an error, which a terminal shows even when it leaves out the other lines.
void logWarning(std::string_view line);

/// Sends every line elsewhere; an empty sink restores standard error.
void setLogSink(std::function<void(std::string_view)> sink);

/// While it lives, every line also goes to a file, each after the local time, and standard error shows only the
/// warnings unless `verbose`. A file that has outgrown `limit` bytes starts afresh, the one before kept beside it
/// with ".1" added to its name. Its folder is made if need be; a file that cannot be written is done without.
class LogFile {
public:
    static constexpr std::uintmax_t defaultLimit = 1 << 20;

    LogFile(const std::filesystem::path& file, bool verbose, std::uintmax_t limit = defaultLimit);
    LogFile(const LogFile&) = delete;
    ~LogFile();
};

} // namespace lt
