#include "base/log.h"

#include <cstdio>
#include <mutex>

namespace lt {
namespace {

std::mutex logMutex;
std::function<void(std::string_view)> logSink;

} // namespace

void logLine(std::string_view line) {
    const std::scoped_lock lock(logMutex);
    if (logSink)
        logSink(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(sink);
}

} // namespace lt
