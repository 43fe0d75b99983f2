#pragma once

#include "infrastructure/logging/layout/layout.h"
#include "infrastructure/logging/log_entry.h"

namespace halcyra::logging::appenders {

/// A sink of log entries. Its properties are set before a rule names it; from then on `Append` comes on whichever
/// thread logs, on several at once, and possibly after the engine has gone.
class Appender {
public:
    virtual ~Appender() = default;

    /// What rules call the appender.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    virtual void Append(const common::LogEntry& entry) = 0;

private:
    std::string _name;
};

/// An appender with something to set up once all its properties are known.
class InitializableAppender {
public:
    virtual ~InitializableAppender() = default;

    /// Main thread only.
    virtual void init() = 0;
};

class AppenderWithLayout : public Appender {
public:
    const layout::Layout& layout() const { return _layout; }
    void setLayout(layout::Layout layout) { _layout = std::move(layout); }

private:
    layout::Layout _layout{"${message}"};
};

}  // namespace halcyra::logging::appenders
