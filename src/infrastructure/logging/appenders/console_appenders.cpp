/*
 * Writes log entries to the engine's console or to the standard streams of the process, choosing
 * the channel by the entry's level.
 */
#include "infrastructure/logging/appenders/console_appenders.h"

#include <cstdio>

#include "core/errors.h"
#include "engine/platform/console.h"

namespace halcyra::logging::appenders {

using common::LogLevel;

void EngineConsoleAppender::Append(const common::LogEntry& entry) {
    std::string text = layout().formatLogEntry(entry);
    switch (entry.logLevel) {
        case LogLevel::WARN: return engine::console::warning(std::move(text));
        case LogLevel::ERROR: return engine::console::error(std::move(text));
        default: return engine::console::log(std::move(text));
    }
}

void SystemConsoleAppender::Append(const common::LogEntry& entry) {
    std::FILE* stream = _useErrorStream && entry.logLevel == LogLevel::ERROR ? stderr : stdout;
    // The line break joins the text before writing, so one call puts out the whole line.
    const std::string line = entry.ToString() + '\n';
    // Flushing at once makes a failure of the buffered output show up with its own entry.
    if (std::fwrite(line.data(), line.size(), 1, stream) != 1 || std::fflush(stream) != 0)
        throw core::IoError("Cannot write to the system console");
}

}  // namespace halcyra::logging::appenders
