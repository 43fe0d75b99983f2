#pragma once

#include <compare>
#include <cstdint>

namespace kav::utils {

/// A signed duration, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    std::int64_t ticks = 0;

    static constexpr TimeSpan fromSeconds(std::int64_t seconds) { return {seconds * TICKS_PER_SECOND}; }
    static constexpr TimeSpan fromDays(std::int64_t days) { return fromSeconds(days * 86'400); }

    double totalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    double totalDays() const { return totalSeconds() / 86'400; }

    bool operator==(const TimeSpan&) const = default;
    std::strong_ordering operator<=>(const TimeSpan& other) const { return ticks <=> other.ticks; }
};

/// A clock reading, in ticks since 0001-01-01 00:00:00. Comparisons and differences ignore the kind.
struct DateTime {
    enum class Kind { Unspecified, Universal, Local };

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    /// The engine's clock as the device shows it, in its time zone.
    static DateTime now();

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks, kind}; }
    TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
};

struct DateUtils {
    /// Throws ArgumentError outside the years 1 to 9999.
    static DateTime fromUnixTime(std::int64_t seconds);
    /// Whole seconds, cut toward zero, of the time's own reading: no time zone is applied.
    static std::int64_t toUnixTime(DateTime time);

    // To a multiple of `span`, which must be positive. `round` goes up from one tick short of the half.
    static DateTime round(DateTime time, TimeSpan span);
    static DateTime floor(DateTime time, TimeSpan span);
    static DateTime ceil(DateTime time, TimeSpan span);
    static TimeSpan round(TimeSpan duration, TimeSpan span);
    static TimeSpan floor(TimeSpan duration, TimeSpan span);
    static TimeSpan ceil(TimeSpan duration, TimeSpan span);

    // Of equal times, the second.
    static DateTime min(DateTime time1, DateTime time2) { return time1 < time2 ? time1 : time2; }
    static DateTime max(DateTime time1, DateTime time2) { return time1 > time2 ? time1 : time2; }
};

}  // namespace kav::utils
