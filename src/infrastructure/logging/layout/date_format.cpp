/*
 * Cuts the format from left to right into runs of one repeated character and turns each run into a
 * zero-padded number or, for other characters, into itself.
 */
#include "infrastructure/logging/layout/date_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace halcyra::logging::layout {

namespace {

std::string formatRun(char letter, size_t length, const std::tm& time, std::int64_t milliseconds) {
    const auto padded = [&](int number) { return fmt::format("{:0{}}", number, length); };
    switch (letter) {
        case 'y': return padded(length > 2 ? time.tm_year + 1900 : time.tm_year % 100);
        case 'M': return padded(time.tm_mon + 1);
        case 'd': return padded(time.tm_mday);
        case 'H': return padded(time.tm_hour);
        // Midnight and noon both read 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12
        // + 1 = 1.
        case 'h': return padded((time.tm_hour + 11) % 12 + 1);
        case 'm': return padded(time.tm_min);
        case 's': return padded(time.tm_sec);
        // Cuts or extends the three digits on the right, as decimals need: 7 ms is "007", so ff
        // gives "00" and fffff gives "00700".
        case 'f': return fmt::format("{:0<{}.{}}", fmt::format("{:03}", milliseconds), length, length);
        default: return std::string(length, letter);
    }
}

}  // namespace

std::string formatDate(std::int64_t unixMilliseconds, std::string_view format, TimeZone zone) {
    if (format == GENERAL_DATE_FORMAT) format = "MM/dd/yyyy HH:mm:ss";

    // Keeps the remainder non-negative for moments before 1970: -1 gives 999 ms, and the next line
    // then gives second -1 instead of 0.
    const std::int64_t milliseconds = (unixMilliseconds % 1000 + 1000) % 1000;
    const std::time_t seconds = (unixMilliseconds - milliseconds) / 1000;
    std::tm time{};
    (zone == TimeZone::Universal ? gmtime_r : localtime_r)(&seconds, &time);

    std::string text;
    while (!format.empty()) {
        const size_t length = std::min(format.find_first_not_of(format.front()), format.size());
        text += formatRun(format.front(), length, time, milliseconds);
        format.remove_prefix(length);
    }
    return text;
}

}  // namespace halcyra::logging::layout
