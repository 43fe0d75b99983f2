#pragma once

#include <memory>

#include "infrastructure/logging/log_entry.h"

namespace halcyra::logging::layout {

/// One piece of a layout's text. Safe from any thread.
class LayoutChunk {
public:
    virtual ~LayoutChunk() = default;

    virtual std::string getChunk(const common::LogEntry& entry) = 0;
};

/// Turns an entry into text after a pattern such as "${longdate} [${level}] ${logger:shortName} ${message}".
///
///     ${message}  ${level}  ${logger:shortName}  ${exception:separator=TEXT}  ${counter}
///     ${date:format=FORMAT:utc}  ${longdate:utc}  ${shortdate:utc}  ${timestamp}  ${timeSinceStart}
///     ${basedir}  ${environment:NAME}
///
/// Every parameter but NAME may be left out; none can hold a colon. An unknown token adds nothing.
/// A copy shares the chunks, and so the counters, of the layout it was made from.
///
/// Line breaks in the message and the exception are escaped (core::escapeLineBreaks), so that what was logged cannot
/// pass for further entries; those of the pattern itself, the exception's separator among them, stay.
class Layout {
public:
    /// For a format that has rules of its own for the values it holds.
    enum class Values { LineBreaksEscaped, AsTheyAre };

    /// Warns of an unknown parameter, and throws FormatError when a known one has no value or a wrong one.
    explicit Layout(std::string_view pattern, Values values = Values::LineBreaksEscaped);

    /// "${message}"
    static const Layout& DEFAULT();

    std::string formatLogEntry(const common::LogEntry& entry) const;

private:
    std::vector<std::shared_ptr<LayoutChunk>> _modules;
};

}  // namespace halcyra::logging::layout
