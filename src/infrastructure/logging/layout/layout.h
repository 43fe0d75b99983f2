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
class Layout {
public:
    /// Warns of an unknown parameter, and throws FormatError when a known one has no value or a wrong one.
    explicit Layout(std::string_view pattern);

    /// "${message}"
    static const Layout& DEFAULT();

    std::string formatLogEntry(const common::LogEntry& entry) const;

private:
    std::vector<std::shared_ptr<LayoutChunk>> _modules;
};

}  // namespace halcyra::logging::layout
