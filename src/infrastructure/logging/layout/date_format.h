#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace halcyra::logging::layout {

/// Stands for "MM/dd/yyyy HH:mm:ss".
inline constexpr const char* GENERAL_DATE_FORMAT = "G";
inline constexpr const char* SHORT_DATE_FORMAT = "yyyy-MM-dd";

enum class TimeZone { Local, Universal };

/// Writes a moment the same way under every locale. In `format`, a run of one of these letters stands for that number,
/// padded with zeros to the run's length: y year (yy without its century), M month, d day, H hour, h hour of twelve,
/// m minute, s second; each f is one more decimal of the second. Every other character stands for itself.
std::string formatDate(std::int64_t unixMilliseconds, std::string_view format, TimeZone zone = TimeZone::Local);

}  // namespace halcyra::logging::layout
