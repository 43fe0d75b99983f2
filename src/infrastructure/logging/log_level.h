#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halcyra::logging::common {

enum class LogLevel { ALL, TRACE, DEBUG, INFO, WARN, ERROR, FATAL, MUTE };

/// The level's name; the number of a value that has none.
std::string toString(LogLevel level);

/// The level of exactly that name, in capitals.
std::optional<LogLevel> logLevelNamed(std::string_view name);

}  // namespace halcyra::logging::common
