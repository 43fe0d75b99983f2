/*
 * Keeps the process-wide registry that ties loggers to rules and rules to appenders. GetLogger
 * creates a logger on first request and gives it the rules that match its name, or a default rule
 * that writes to the engine console. AddRule and Reset change the rules and then hand every
 * existing logger a new configuration. One mutex guards the loggers, appenders and rules, and the
 * functions that touch them take it first.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "core/type_name.h"
#include "engine/platform/clock.h"
#include "engine/platform/console.h"
#include "infrastructure/logging/appenders/console_appenders.h"
#include "infrastructure/logging/default_logger.h"
#include "infrastructure/logging/logger_rule.h"

namespace halcyra::logging {

using appenders::Appender;

namespace {

// The constant members are set in order of declaration, and later ones use earlier ones:
// defaultAppender has to come before DEFAULT_RULE and appenders, and DEFAULT_RULE before its
// accessor.
struct Registry {
    using AppenderMap = std::map<std::string, std::shared_ptr<Appender>, std::less<>>;

    AppenderMap builtInAppenders() const { return {{"defaultEngineConsole", defaultAppender}}; }

    // Collects the matching rules in the order they were added. The caller holds the mutex, except
    // that the registry's constants may be read without it.
    std::shared_ptr<const LoggerRuleAccessor> getConfiguration(std::string_view loggerName) const {
        std::vector<LoggerRule> matching;
        std::copy_if(rules.begin(), rules.end(), std::back_inserter(matching),
                     [&](const LoggerRule& rule) { return rule.matches(loggerName); });
        return matching.empty() ? DEFAULT_RULE_ACCESSOR : std::make_shared<LoggerRuleAccessor>(std::move(matching));
    }

    // Needs the mutex held, since it walks the loggers and reads the rules.
    void reconfigureLoggers() {
        for (auto& [name, logger] : loggers) logger.setLoggerRule(getConfiguration(name));
    }

    const std::int64_t START_TIME = engine::SystemClock().unixMilliseconds();
    const std::shared_ptr<Appender> defaultAppender = std::make_shared<appenders::EngineConsoleAppender>();
    const LoggerRule DEFAULT_RULE{"default", ".*", LogLevel::TRACE, {defaultAppender}};
    const std::shared_ptr<const LoggerRuleAccessor> DEFAULT_RULE_ACCESSOR =
        std::make_shared<LoggerRuleAccessor>(std::vector{DEFAULT_RULE});

    std::mutex mutex;
    // GetLogger hands out references to these values. A map does not move its nodes when it grows,
    // and no logger is ever erased, so the references stay valid.
    std::map<std::string, DefaultLogger, std::less<>> loggers;
    AppenderMap appenders = builtInAppenders();
    std::vector<LoggerRule> rules;
};

Registry& registry() {
    // Never destroyed: other statics may still log while the program exits.
    static auto* const instance = new Registry();
    return *instance;
}

}  // namespace

Logger& LogManager::GetLogger(std::string_view name) {
    Registry& all = registry();
    const std::lock_guard lock(all.mutex);
    if (const auto found = all.loggers.find(name); found != all.loggers.end()) return found->second;
    // The rules are read under the same lock that inserts the logger, so a rule added meanwhile on
    // another thread cannot pass it by.
    return all.loggers.try_emplace(std::string(name), std::string(name), all.getConfiguration(name)).first->second;
}

Logger& LogManager::GetLogger(const std::type_info& type) {
    return GetLogger(core::typeName(type));
}

void LogManager::AddAppender(std::shared_ptr<Appender> appender) {
    const Appender& added = core::required(appender, "The appender");
    const std::string name = added.name();
    const std::string type = core::typeName(typeid(added));
    engine::console::log("adding appender : " + name + " => " + type);
    if (name.empty()) throw core::ArgumentError("An appender of the type " + type + " has no name");

    // Taken only now, so that the appender's name() and the console are called without the mutex
    // held.
    const std::lock_guard lock(registry().mutex);
    // Leaves the present appender in place when the name is taken, which "defaultEngineConsole" is
    // from the start.
    if (!registry().appenders.try_emplace(name, std::move(appender)).second)
        throw core::ArgumentError("There is an appender named '" + name + "' already");
}

std::shared_ptr<Appender> LogManager::GetAppender(std::string_view name) {
    const std::lock_guard lock(registry().mutex);
    const auto found = registry().appenders.find(name);
    return found == registry().appenders.end() ? nullptr : found->second;
}

void LogManager::AddRule(LoggerRule rule) {
    const std::lock_guard lock(registry().mutex);
    registry().rules.push_back(std::move(rule));
    registry().reconfigureLoggers();
}

void LogManager::Reset() {
    Registry& all = registry();
    // Declared before the lock, so that the appenders are destroyed after it is released.
    Registry::AppenderMap oldAppenders = all.builtInAppenders();
    // Rules share ownership of their appenders, so the old ones must also outlive the lock. Locals
    // are destroyed in reverse order: first the lock, then these rules, then the appenders.
    std::vector<LoggerRule> oldRules;

    const std::lock_guard lock(all.mutex);
    all.appenders.swap(oldAppenders);
    all.rules.swap(oldRules);
    // With no rules left, every logger gets the default accessor.
    all.reconfigureLoggers();
}

std::int64_t LogManager::START_TIME() {
    // Needs no lock, because the value is set while the registry is built and never changes.
    return registry().START_TIME;
}

}  // namespace halcyra::logging
