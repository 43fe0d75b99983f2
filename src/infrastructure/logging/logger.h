#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <typeinfo>

#include "core/format.h"
#include "infrastructure/logging/log_level.h"

namespace halcyra::logging {

namespace appenders {
class Appender;
}
class LoggerRule;
using common::LogLevel;

/// A named source of log entries. Safe from any thread.
///
///     auto& logger = halcyra::logging::LogManager::GetLogger<PathService>();  // In the source's unnamed namespace.
///
///     logger.Debug("Select satellite : {0}", satellite);
///     logger.Error(std::current_exception(), "Unable to read {0}", path);
///
/// Arguments are whatever core::toText takes, and are not looked at unless a rule listens. A message without arguments
/// is written as it stands, braces and all. What an appender or an ill-fitting format throws reaches the caller.
class Logger {
public:
    virtual ~Logger() = default;

    virtual const std::string& name() const = 0;

    // clang-format off
    template <class... A> void Log(LogLevel level, std::string_view format, const A&... args) {
        if (isHeard(level)) write(level, nullptr, format, {core::toText(args)...});
    }
    template <class... A>
    void Log(LogLevel level, const std::exception_ptr& exception, std::string_view format, const A&... args) {
        if (isHeard(level)) write(level, exception, format, {core::toText(args)...});
    }

    template <class... A> void Trace(std::string_view format, const A&... args) { Log(LogLevel::TRACE, format, args...); }
    template <class... A> void Debug(std::string_view format, const A&... args) { Log(LogLevel::DEBUG, format, args...); }
    template <class... A> void Info(std::string_view format, const A&... args) { Log(LogLevel::INFO, format, args...); }
    template <class... A> void Warn(std::string_view format, const A&... args) { Log(LogLevel::WARN, format, args...); }
    template <class... A> void Error(std::string_view format, const A&... args) { Log(LogLevel::ERROR, format, args...); }
    template <class... A> void Fatal(std::string_view format, const A&... args) { Log(LogLevel::FATAL, format, args...); }

    // The same, with the exception before the format.
    template <class... A> void Trace(const std::exception_ptr& e, const A&... message) { Log(LogLevel::TRACE, e, message...); }
    template <class... A> void Debug(const std::exception_ptr& e, const A&... message) { Log(LogLevel::DEBUG, e, message...); }
    template <class... A> void Info(const std::exception_ptr& e, const A&... message) { Log(LogLevel::INFO, e, message...); }
    template <class... A> void Warn(const std::exception_ptr& e, const A&... message) { Log(LogLevel::WARN, e, message...); }
    template <class... A> void Error(const std::exception_ptr& e, const A&... message) { Log(LogLevel::ERROR, e, message...); }
    template <class... A> void Fatal(const std::exception_ptr& e, const A&... message) { Log(LogLevel::FATAL, e, message...); }
    // clang-format on

private:
    virtual bool isHeard(LogLevel level) const = 0;
    virtual void write(LogLevel level, const std::exception_ptr& exception, std::string_view format,
                       std::initializer_list<std::string> arguments) = 0;
};

/// The registry of loggers, appenders and rules. It lasts as long as the process and is safe from any thread, also
/// during static initialisation and exit. A logger that no rule matches writes everything to the engine console.
class LogManager {
public:
    LogManager() = delete;

    static Logger& GetLogger(std::string_view name);
    /// The logger named after the type: "kav.services.path.PathService".
    static Logger& GetLogger(const std::type_info& type);
    template <class T>
    static Logger& GetLogger() {
        return GetLogger(typeid(T));
    }
    /// `GetCurrentClassLogger(this)`: the logger of the class that declares the calling method.
    template <class T>
    static Logger& GetCurrentClassLogger(const T* /*self*/) {
        return GetLogger<T>();
    }

    /// Throws ArgumentError when the appender has no name, or one that is taken.
    static void AddAppender(std::shared_ptr<appenders::Appender> appender);
    /// Null when there is none of that name.
    static std::shared_ptr<appenders::Appender> GetAppender(std::string_view name);
    /// The rule also serves the loggers handed out before.
    static void AddRule(LoggerRule rule);

    /// Lets go of every added appender and rule. Loggers stay valid, and write to the engine console again.
    static void Reset();

    /// When the registry was first used, in milliseconds since 1970 UTC.
    static std::int64_t START_TIME();
};

}  // namespace halcyra::logging
