#include "infrastructure/tasks/date_utils.h"

#include <ctime>

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"

namespace kav::utils {

namespace {

constexpr DateTime UNIX_EPOCH{TimeSpan::fromDays(719'162).ticks, DateTime::Kind::Universal};
constexpr DateTime YEAR_10000{TimeSpan::fromDays(3'652'059).ticks};

}  // namespace

DateTime DateTime::now() {
    const std::int64_t milliseconds = engine::platform().clock->unixMilliseconds();
    const std::time_t seconds = milliseconds / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t localMilliseconds = milliseconds + local.tm_gmtoff * 1000;
    return {UNIX_EPOCH.ticks + localMilliseconds * (TimeSpan::TICKS_PER_SECOND / 1000), Kind::Local};
}

DateTime DateUtils::fromUnixTime(std::int64_t seconds) {
    if (seconds < toUnixTime({}) || seconds >= toUnixTime(YEAR_10000))
        throw core::ArgumentError("No date lies " + std::to_string(seconds) + " seconds from 1970");
    return UNIX_EPOCH + TimeSpan::fromSeconds(seconds);
}

std::int64_t DateUtils::toUnixTime(DateTime time) {
    return (time - UNIX_EPOCH).ticks / TimeSpan::TICKS_PER_SECOND;
}

DateTime DateUtils::round(DateTime time, TimeSpan span) {
    return {round(TimeSpan{time.ticks}, span).ticks};
}

DateTime DateUtils::floor(DateTime time, TimeSpan span) {
    return {floor(TimeSpan{time.ticks}, span).ticks};
}

DateTime DateUtils::ceil(DateTime time, TimeSpan span) {
    return {ceil(TimeSpan{time.ticks}, span).ticks};
}

TimeSpan DateUtils::round(TimeSpan duration, TimeSpan span) {
    return floor(TimeSpan{duration.ticks + span.ticks / 2 + 1}, span);
}

TimeSpan DateUtils::floor(TimeSpan duration, TimeSpan span) {
    if (span.ticks <= 0) throw core::ArgumentError("The span must be positive");
    return {duration.ticks / span.ticks * span.ticks};
}

TimeSpan DateUtils::ceil(TimeSpan duration, TimeSpan span) {
    return floor(TimeSpan{duration.ticks + span.ticks - 1}, span);
}

}  // namespace kav::utils
