#pragma once

#include <iosfwd>
#include <string_view>

namespace halcyra::logging {

/// Adds the appenders and rules of an XML text to the LogManager:
///
///     <logging>
///       <appenders><appender type="File" name="file" filename="${specialfolder:data}/logs/app.log"/></appenders>
///       <rules><rule pattern="kav\.services" minLevel="INFO" appenders="file, defaultEngineConsole"/></rules>
///     </logging>
///
/// An unknown type, property, level or appender, a missing attribute and a bad pattern give a warning with their line,
/// and the reading goes on. Any other fault throws, and what was added before it stays.
/// The LogManager is reset when the present engine goes, so that another can load its configuration anew.
class LoggerConfiguration {
public:
    LoggerConfiguration() = delete;

    /// Main thread only.
    static void Load(std::string_view text);
    static void Load(std::istream& stream);
};

}  // namespace halcyra::logging
