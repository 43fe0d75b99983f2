#pragma once

#include <memory>

#include "infrastructure/logging/appenders/appender.h"

namespace halcyra::logging::appenders {

class ConsoleInbox;

/// Sends each entry's bare message, without the layout, to the first on-screen console that the scene had when the
/// appender was made, for as long as that is there. Made on the main thread.
class UITextAppender final : public AppenderWithLayout {
public:
    UITextAppender();

    void Append(const common::LogEntry& entry) override;

private:
    std::weak_ptr<ConsoleInbox> _console;
};

}  // namespace halcyra::logging::appenders
