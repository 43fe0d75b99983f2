/*
 * Decides which log entries reach which appenders. An accessor builds one entry per call and
 * offers it to each of its rules, and a rule compares the level with its minimum before it passes
 * the entry on. Name matching is apart from this path: Log() does not consult the filter, so the
 * rules for a logger have to be picked with matches() beforehand.
 */
#include "infrastructure/logging/logger_rule.h"

#include <re2/re2.h>

#include <algorithm>

#include "core/errors.h"
#include "engine/platform/clock.h"

namespace halcyra::logging {

using common::LogEntry;
using common::LogLevel;

LoggerRule::LoggerRule(std::string name, const std::string& pattern, LogLevel minLevel, Appenders appenders)
    : LoggerRule(std::move(name), compile(pattern), minLevel, std::move(appenders)) {}

LoggerRule::LoggerRule(std::string name, Filter filter, LogLevel minLevel, Appenders appenders)
    : _name(std::move(name)), _filter(std::move(filter)), _minLevel(minLevel), _appenders(std::move(appenders)) {
    // Both constructors end here, so a pattern that compile() turned into null is reported with
    // the rule's name, and matches() can dereference the filter without a check.
    if (!_filter) throw core::FormatError("The pattern of the rule '" + _name + "' is no regular expression");
}

LoggerRule::Filter LoggerRule::compile(const std::string& pattern) {
    Filter filter = std::make_shared<RE2>(pattern, RE2::Quiet);
    return filter->ok() ? filter : nullptr;
}

bool LoggerRule::matches(std::string_view loggerName) const {
    return RE2::PartialMatch({loggerName.data(), loggerName.size()}, *_filter);
}

void LoggerRule::sendToAppenders(const LogEntry& entry) const {
    for (const auto& appender : _appenders) core::required(appender, "An appender").Append(entry);
}

void LoggerRule::Log(const LogEntry& entry) const {
    if (entry.logLevel >= _minLevel) sendToAppenders(entry);
}

LogLevel LoggerRuleAccessor::lowestLevel() const {
    // The start value is also the answer when there are no rules.
    LogLevel lowest = LogLevel::MUTE;
    for (const LoggerRule& rule : _rules) lowest = std::min(lowest, rule.minLevel());
    return lowest;
}

void LoggerRuleAccessor::Log(const std::string& loggerName, LogLevel level, std::string_view format,
                             std::span<const std::string> arguments, const std::exception_ptr& exception) const {
    // Not the engine's clock, which belongs to the main thread and may be gone.
    const LogEntry entry(level, engine::SystemClock().unixMilliseconds(), loggerName, std::string(format),
                         {arguments.begin(), arguments.end()}, exception);
    // An appender that two rules share gets the entry twice when both let its level through.
    for (const LoggerRule& rule : _rules) rule.Log(entry);
}

}  // namespace halcyra::logging
