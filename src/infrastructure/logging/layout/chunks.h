#pragma once

#include <atomic>

#include "infrastructure/logging/layout/date_format.h"
#include "infrastructure/logging/layout/layout.h"

/// What the literal texts and the tokens of a layout's pattern become.
namespace halcyra::logging::layout {

class LitteralChunk final : public LayoutChunk {
public:
    explicit LitteralChunk(std::string chunk) : _chunk(std::move(chunk)) {}
    std::string getChunk(const common::LogEntry& entry) override;

private:
    std::string _chunk;
};

/// 1 for the first entry it formats, then 2, 3, ...
class CounterChunk final : public LayoutChunk {
public:
    std::string getChunk(const common::LogEntry& entry) override;

private:
    std::atomic<std::uint32_t> _counter = 0;
};

class DateChunk final : public LayoutChunk {
public:
    DateChunk(std::string format, bool isUtc) : _format(std::move(format)), _isUtc(isUtc) {}
    std::string getChunk(const common::LogEntry& entry) override;

private:
    std::string _format;
    bool _isUtc;
};

/// The separator and the exception's full text; nothing for an entry without one.
class ExceptionChunk final : public LayoutChunk {
public:
    ExceptionChunk(std::string separator, bool escapeLineBreaks)
        : _separator(std::move(separator)), _escapeLineBreaks(escapeLineBreaks) {}
    std::string getChunk(const common::LogEntry& entry) override;

private:
    std::string _separator;
    bool _escapeLineBreaks;
};

class LevelChunk final : public LayoutChunk {
public:
    std::string getChunk(const common::LogEntry& entry) override;
};

/// The logger's name. The short one has no namespaces, in its type arguments either: "Map<Key, Value>".
class CategoryChunk final : public LayoutChunk {
public:
    explicit CategoryChunk(bool useShortName) : _useShortName(useShortName) {}
    std::string getChunk(const common::LogEntry& entry) override;

private:
    bool _useShortName;
};

class MessageChunk final : public LayoutChunk {
public:
    explicit MessageChunk(bool escapeLineBreaks) : _escapeLineBreaks(escapeLineBreaks) {}
    std::string getChunk(const common::LogEntry& entry) override;

private:
    bool _escapeLineBreaks;
};

/// Milliseconds since the registry of loggers was first used.
class TimeSpanChunk final : public LayoutChunk {
public:
    std::string getChunk(const common::LogEntry& entry) override;
};

/// Milliseconds since 1970 UTC.
class UnixTimestampChunk final : public LayoutChunk {
public:
    std::string getChunk(const common::LogEntry& entry) override;
};

}  // namespace halcyra::logging::layout
