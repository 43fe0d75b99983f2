#pragma once

#include <atomic>
#include <mutex>

#include "infrastructure/logging/logger.h"

namespace halcyra::logging {

class LoggerRuleAccessor;

/// The logger that the registry hands out: it passes each call to the rules that serve it at that moment.
class DefaultLogger final : public Logger {
public:
    DefaultLogger(std::string name, std::shared_ptr<const LoggerRuleAccessor> loggerRule);

    const std::string& name() const override { return _name; }

    std::shared_ptr<const LoggerRuleAccessor> loggerRule() const;
    /// A call that is under way finishes with the rules it began with.
    void setLoggerRule(std::shared_ptr<const LoggerRuleAccessor> loggerRule);

private:
    bool isHeard(LogLevel level) const override;
    void write(LogLevel level, const std::exception_ptr& exception, std::string_view format,
               std::initializer_list<std::string> arguments) override;

    const std::string _name;
    mutable std::mutex _mutex;
    std::shared_ptr<const LoggerRuleAccessor> _loggerRule;
    /// That of the rules, kept apart so that an unheard call takes no lock.
    std::atomic<LogLevel> _lowestLevel;
};

}  // namespace halcyra::logging
