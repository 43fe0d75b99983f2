/*
 * Keeps what one logging call passed in and fills the arguments into the format only when the text
 * is asked for.
 */
#include "infrastructure/logging/log_entry.h"

#include "core/format.h"
#include "infrastructure/logging/layout/date_format.h"

namespace halcyra::logging::common {

LogEntry::LogEntry(LogLevel logLevel, std::int64_t timestamp, std::string category, std::string format,
                   std::vector<std::string> arguments, std::exception_ptr exception)
    : logLevel(logLevel),
      timestamp(timestamp),
      category(std::move(category)),
      exception(std::move(exception)),
      _format(std::move(format)),
      _arguments(std::move(arguments)) {}

// Stores the finished message as a format without arguments, which message() returns untouched,
// braces included.
LogEntry::LogEntry(LogLevel logLevel, std::int64_t timestamp, std::string category, std::string message,
                   std::exception_ptr exception)
    : LogEntry(logLevel, timestamp, std::move(category), std::move(message), {}, std::move(exception)) {}

const std::string& LogEntry::message() const {
    if (_arguments.empty()) return _format;
    // When this throws, the cache stays empty and the next call tries again. The reference
    // returned points into the entry and must not outlive it.
    if (!_cachedMessage) _cachedMessage = core::fillPlaceholders(_format, _arguments);
    return *_cachedMessage;
}

std::string LogEntry::ToString() const {
    return fmt::format("{} [{}] {}  {}", layout::formatDate(timestamp, layout::GENERAL_DATE_FORMAT), toString(logLevel),
                       category, message());
}

}  // namespace halcyra::logging::common
