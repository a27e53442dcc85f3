/*
 * Makes random numbers, the time and the log predictable for a test by replacing process-wide
 * settings.
 */
#include "support/test_environment.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"

namespace lt {

TestEnvironment::TestEnvironment(const std::filesystem::path& assets) : _environment({_folder.path(), assets}) {
    seedRandom(1);
    setNow("2026/03/14 12:00:00");
    setLogSink([this](std::string_view line) { log.append(line).append("\n"); });
}

TestEnvironment::~TestEnvironment() {
    // The sink writes to this object's log, so it must be gone before the log is.
    setLogSink({});
    setClockSource({});
}

void TestEnvironment::setNow(std::string_view time) {
    // Parsed once, here, so a malformed time fails in this call and not at a later reading.
    setClockSource([now = LocalTime::parse(time).value()] { return now; });
}

} // namespace lt
