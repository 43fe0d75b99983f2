#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/logging/log_level.h"

namespace halcyra::logging::common {

/// One logging call. It stays on the thread that logged, for its message is made on demand.
class LogEntry {
public:
    LogEntry(LogLevel logLevel, std::int64_t timestamp, std::string category, std::string format,
             std::vector<std::string> arguments, std::exception_ptr exception);
    LogEntry(LogLevel logLevel, std::int64_t timestamp, std::string category, std::string message,
             std::exception_ptr exception = nullptr);

    /// Throws FormatError when the format does not fit the arguments.
    const std::string& message() const;

    /// "12/17/2026 16:05:09 [INFO] category  message", in local time.
    std::string ToString() const;

    LogLevel logLevel;
    std::int64_t timestamp;  ///< Milliseconds since 1970 UTC.
    std::string category;    ///< The logger's name.
    std::exception_ptr exception;

private:
    std::string _format;
    std::vector<std::string> _arguments;
    mutable std::optional<std::string> _cachedMessage;
};

}  // namespace halcyra::logging::common
