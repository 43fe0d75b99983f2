/*
 * Converts levels to names and back through one table, indexed by the level's number.
 */
#include "infrastructure/logging/log_level.h"

#include <array>

namespace halcyra::logging::common {

namespace {

// Must keep the order of LogLevel, whose values serve as indices.
constexpr std::array NAMES = {"ALL", "TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL", "MUTE"};

}  // namespace

std::string toString(LogLevel level) {
    // A negative value becomes a huge index, so -1 fails the range check and comes out as "-1".
    const auto index = static_cast<size_t>(level);
    return index < NAMES.size() ? NAMES[index] : std::to_string(static_cast<int>(level));
}

std::optional<LogLevel> logLevelNamed(std::string_view name) {
    for (size_t index = 0; index < NAMES.size(); ++index)
        if (name == NAMES[index]) return static_cast<LogLevel>(index);
    return std::nullopt;
}

}  // namespace halcyra::logging::common
