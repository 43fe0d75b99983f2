/*
 * Filters calls by a cached level and passes the rest to the current rules. `setLoggerRule` is the
 * one place that changes both, also for the constructor.
 */
#include "infrastructure/logging/default_logger.h"

#include "infrastructure/logging/logger_rule.h"

namespace halcyra::logging {

DefaultLogger::DefaultLogger(std::string name, std::shared_ptr<const LoggerRuleAccessor> loggerRule)
    : _name(std::move(name)) {
    setLoggerRule(std::move(loggerRule));
}

std::shared_ptr<const LoggerRuleAccessor> DefaultLogger::loggerRule() const {
    const std::lock_guard lock(_mutex);
    return _loggerRule;
}

void DefaultLogger::setLoggerRule(std::shared_ptr<const LoggerRuleAccessor> loggerRule) {
    const std::lock_guard lock(_mutex);
    _lowestLevel = core::required(loggerRule, "The logger's rule").lowestLevel();
    // After the swap the parameter holds the old rules, so they are released only once the mutex
    // is free.
    _loggerRule.swap(loggerRule);
}

bool DefaultLogger::isHeard(LogLevel level) const {
    return level >= _lowestLevel.load(std::memory_order_relaxed);
}

void DefaultLogger::write(LogLevel level, const std::exception_ptr& exception, std::string_view format,
                          std::initializer_list<std::string> arguments) {
    // `loggerRule` returns a copy, so the rules run without the lock and outlive a replacement.
    loggerRule()->Log(_name, level, format, {arguments.begin(), arguments.size()}, exception);
}

}  // namespace halcyra::logging
