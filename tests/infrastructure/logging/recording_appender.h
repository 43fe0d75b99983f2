/*
 * An appender for tests that stores each entry as a line of text until the test takes the lines
 * out. Entries may come from several threads at once, so storing and taking share one lock.
 */
#pragma once

#include <mutex>
#include <utility>

#include "infrastructure/logging/appenders/appender.h"
#include "infrastructure/logging/logger.h"

namespace halcyra::logging {

using Texts = std::vector<std::string>;

/// Keeps "LEVEL message" for each entry.
class RecordingAppender final : public appenders::Appender {
public:
    /// One that the LogManager knows by that name.
    static std::shared_ptr<RecordingAppender> add(std::string name) {
        auto appender = std::make_shared<RecordingAppender>();
        // The name has to be set before registration, which refuses an empty or already used one
        // by throwing.
        appender->setName(std::move(name));
        LogManager::AddAppender(appender);
        return appender;
    }

    void Append(const common::LogEntry& entry) override {
        const std::lock_guard lock(_mutex);
        // The exception's text follows without a separator: "twice" with the exception "!" is kept
        // as "WARN twice!".
        _lines.push_back(toString(entry.logLevel) + " " + entry.message() + core::messageOf(entry.exception));
    }

    Texts take() {
        const std::lock_guard lock(_mutex);
        // Swaps in an empty list under the lock, so an entry logged meanwhile is returned either
        // now or by the next call, and by just one of them.
        return std::exchange(_lines, {});
    }

private:
    std::mutex _mutex;
    Texts _lines;
};

}  // namespace halcyra::logging
