/*
 * Converts between the device's wall clock, counted in ticks from `firstDay`, and dates as text.
 * The time zone enters only in `systemTime`; all else is plain calendar arithmetic on local time.
 */
#include "base/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fmt/core.h>

namespace lt {
namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, LocalTime::ticksPerSecond>>;
constexpr sys_days firstDay = year{1} / January / 1;

std::function<LocalTime()> clockSource;

LocalTime systemTime() {
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The system's clock counts in UTC, so the zone's offset at this moment is added: one hour
    // east adds 36,000,000,000 ticks. The fraction of the second is kept.
    return {(time_point_cast<Ticks>(now) + seconds(local.tm_gmtoff) - firstDay).count()};
}

// Splits the ticks into whole days and the rest, and drops the fraction of a second:
// 900,610,000,000 ticks are one day and 3661 s, so 0001/01/02 01:01:01.
std::string format(LocalTime time, char dash, char gap) {
    const auto elapsed = floor<days>(Ticks(time.ticks));
    const year_month_day date = firstDay + elapsed;
    const hh_mm_ss ofDay(Ticks(time.ticks) - elapsed);
    return fmt::format("{:04}{}{:02}{}{:02}{}{:02}:{:02}:{:02}", int(date.year()), dash, unsigned(date.month()), dash,
                       unsigned(date.day()), gap, ofDay.hours().count(), ofDay.minutes().count(),
                       ofDay.seconds().count());
}

} // namespace

int LocalTime::hour() const {
    return static_cast<int>(floor<hours>(Ticks(ticks)).count() % 24);
}

LocalTime LocalTime::plusSeconds(double seconds) const {
    // The cast cuts off what is less than a tick; negative seconds go back.
    return {ticks + static_cast<std::int64_t>(seconds * ticksPerSecond)};
}

std::string LocalTime::text() const {
    return format(*this, '/', ' ');
}

std::string LocalTime::isoText() const {
    return format(*this, '-', 'T');
}

std::optional<LocalTime> LocalTime::parse(std::string_view text) {
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The starred fields must match but are not counted, which leaves six numbers. The widths are
    // upper limits, so "2024/3/5 7:08:09" reads too.
    if (std::sscanf(std::string(text).c_str(), "%4u%*1[-/]%2u%*1[-/]%2u%*1[ T]%2u:%2u:%2u", &y, &mo, &d, &h, &mi, &s) !=
        6)
        return std::nullopt;
    const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
    // `ok` refuses days that the plain ranges let through, such as 2023/02/30, and a zero month or
    // day.
    if (y < 1 || y > 9999 || mo > 12 || d > 31 || !date.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return LocalTime{Ticks(sys_days(date) - firstDay + hours(h) + minutes(mi) + seconds(s)).count()};
}

LocalTime localNow() {
    return clockSource ? clockSource() : systemTime();
}

void setClockSource(std::function<LocalTime()> source) {
    clockSource = std::move(source);
}

} // namespace lt
