#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lt {

/// A reading of the wall clock in the device's time zone.
struct LocalTime {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    /// 100-nanosecond intervals since the first midnight of the year 1.
    std::int64_t ticks = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 in a defaulted <=> for a null pointer
    auto operator<=>(const LocalTime&) const = default;
    int hour() const;
    LocalTime plusSeconds(double seconds) const;
    /// "yyyy/MM/dd HH:mm:ss", the form of every date in our records.
    std::string text() const;
    /// "yyyy-MM-ddTHH:mm:ss", the XML Schema form.
    std::string isoText() const;
    /// Reads either form; whatever follows the seconds is ignored.
    static std::optional<LocalTime> parse(std::string_view text);
};

/// The one source of calendar time. Frame time comes from the scene.
LocalTime localNow();

/// Replaces the system's clock; an empty source restores it.
void setClockSource(std::function<LocalTime()> source);

} // namespace lt
