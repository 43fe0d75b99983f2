#pragma once

#include "infrastructure/logging/appenders/appender.h"

namespace halcyra::logging::appenders {

/// Writes to the engine console: WARN as a warning, ERROR as an error, all else (FATAL too) as a plain message.
class EngineConsoleAppender final : public AppenderWithLayout {
public:
    void Append(const common::LogEntry& entry) override;
};

/// Writes each entry's text form as one line of the standard output.
class SystemConsoleAppender final : public Appender {
public:
    /// Whether ERROR entries, and only they, go to standard error instead.
    bool useErrorStream() const { return _useErrorStream; }
    void setUseErrorStream(bool useErrorStream) { _useErrorStream = useErrorStream; }

    void Append(const common::LogEntry& entry) override;

private:
    bool _useErrorStream = false;
};

}  // namespace halcyra::logging::appenders
