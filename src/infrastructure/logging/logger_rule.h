#pragma once

#include <memory>
#include <span>

#include "infrastructure/logging/appenders/appender.h"

namespace re2 {
class RE2;
}

namespace halcyra::logging {

/// Sends the entries of some loggers, from a level up, to a list of appenders.
class LoggerRule {
public:
    using Filter = std::shared_ptr<const re2::RE2>;
    using Appenders = std::vector<std::shared_ptr<appenders::Appender>>;

    /// Throws FormatError when `pattern` is no regular expression.
    LoggerRule(std::string name, const std::string& pattern, common::LogLevel minLevel, Appenders appenders);
    LoggerRule(std::string name, Filter filter, common::LogLevel minLevel, Appenders appenders);

    /// Null when `pattern` is no regular expression.
    static Filter compile(const std::string& pattern);

    const std::string& name() const { return _name; }

    /// True when the pattern is found anywhere in the name.
    bool matches(std::string_view loggerName) const;
    common::LogLevel minLevel() const { return _minLevel; }

    void sendToAppenders(const common::LogEntry& entry) const;
    /// Sends the entry unless its level is too low.
    void Log(const common::LogEntry& entry) const;

private:
    std::string _name;
    Filter _filter;
    common::LogLevel _minLevel;
    Appenders _appenders;
};

/// The rules that serve one logger.
class LoggerRuleAccessor {
public:
    explicit LoggerRuleAccessor(std::vector<LoggerRule> rules) : _rules(std::move(rules)) {}

    /// The lowest level that any of the rules passes.
    common::LogLevel lowestLevel() const;

    void Log(const std::string& loggerName, common::LogLevel level, std::string_view format,
             std::span<const std::string> arguments, const std::exception_ptr& exception) const;

private:
    std::vector<LoggerRule> _rules;
};

}  // namespace halcyra::logging
