/*
 * Feeds XML texts to LoggerConfiguration::Load and judges the outcome from outside: what the
 * engine console shows, what lands in a file and which appenders the LogManager knows afterwards.
 * The fixture looks its logger up before anything is loaded, so the tests that log through it also
 * rely on new rules reaching a logger that already exists. Faults come in two kinds: some give a
 * warning and the reading goes on, others throw and leave in place what was registered before
 * them.
 */
#include <sstream>

#include "core/files.h"
#include "core/text.h"
#include "engine/storage/resources.h"
#include "infrastructure/logging/log_files.h"
#include "infrastructure/logging/logger_configuration.h"
#include "infrastructure/logging/recording_appender.h"
#include "support/engine_test.h"

namespace halcyra::logging {
namespace {

class ConfigurationTest : public support::EngineTest {
protected:
    Logger& logger = LogManager::GetLogger("kav.Thing");
};

// The rule stands before the appenders it names, so its names cannot be resolved as they are read.
// The list is split at commas and trimmed, but a repeated name stays: "out" gets the Info message
// twice, the console once. Attribute names match whatever their case, and an element that is not
// an appender is passed over.
TEST_F(ConfigurationTest, SetsPropertiesAndLetsRulesNameAnyAppender) {
    std::istringstream text(R"(<any>
        <rules><rule pattern="*" minLevel="INFO" appenders=" out ,defaultEngineConsole, out"/></rules>
        <appenders>
          <appender NAME="out" type="halcyra.logging.appenders.FileAppender" FileName="out.log" AutoFlush=" FALSE "
                    layout="&lt;${level}&gt;"/>
          <other type="Nothing"/>
        </appenders></any>)");
    LoggerConfiguration::Load(text);
    EXPECT_EQ(console.take("adding appender : out => halcyra.logging.appenders.FileAppender"), 1);

    logger.Debug("a message");
    logger.Info("a message");
    EXPECT_EQ(console.take("a message"), 1);
    // With AutoFlush off the entries are held back, so the file reads as empty until shutDown
    // writes them out.
    EXPECT_EQ(core::readFile(folder / "out.log"), "");
    shutDown();
    EXPECT_EQ(core::readFile(folder / "out.log"), "<INFO>\n<INFO>\n");
}

TEST_F(ConfigurationTest, WarnsWithTheLineAndReadsOn) {
    const auto recorder = RecordingAppender::add("recorder");
    LoggerConfiguration::Load(R"xml(<logging><appenders>
        <appender name="a"/>
        <appender type="Carrier"/>
        <appender type="SystemConsole" name="kept"
                  layout="${message}"/>
      </appenders><rules>
        <rule minLevel="bad"/>
        <rule pattern="("/>
        <rule pattern="Thing"/>
        <rule pattern="Thing" minLevel="warn" appenders="recorder"/>
        <rule pattern="Silenced"
              appenders="ghost"/>
      </rules></logging>)xml");
    // The rule with the bad level stays in force and lets even TRACE through. The "Silenced" rule
    // stays too, with no appender left, and so keeps its logger off the default console; otherwise
    // the error would turn up among the warnings.
    logger.Trace("heard");
    LogManager::GetLogger("Silenced").Error("goes nowhere");

    Texts warnings;
    for (const auto& message : console.takeAll())
        if (message.severity != engine::console::Severity::Log) warnings.push_back(message.text);
    const Texts expected = {
        "Missing 'type' attribute on appender, line 2",
        "Unable to find type 'halcyra.logging.appenders.CarrierAppender' at line 3",
        "No property named 'layout' found on Appender 'halcyra.logging.appenders.SystemConsoleAppender' at line 5",
        "Missing 'pattern' attribute on 'rule' at line 7",
        "Invalid regex '(' for 'pattern' attribute on 'rule' at line 8",
        "Missing 'appenders' attribute on 'rule' at line 9",
        "Invalid log level 'warn' for 'minLevel' attribute on 'rule' at line 10",
        "Appender 'ghost' not found at line 12",
    };
    EXPECT_EQ(warnings, expected);
    EXPECT_TRUE(LogManager::GetAppender("kept"));
    EXPECT_EQ(recorder->take(), Texts{"TRACE heard"});
}

TEST_F(ConfigurationTest, OtherFaultsEndTheReadingAndKeepWhatCameBefore) {
    for (const char* text : {"", "<a><appenders></a>", "<!-- -->", "<a><rules/></a>", "<a><appenders/></a>"})
        EXPECT_THROW(LoggerConfiguration::Load(text), core::FormatError) << text;

    for (const char* faulty : {
             R"(type="EngineConsole")",
             R"(type="EngineConsole" name="before")",
             R"(type="EngineConsole" name="x" layout="${environment}")",
             R"(type="SystemConsole" name="x" useErrorStream="yes")",
             R"(type="File" name="x")",
             R"(type="File" name="x" filename="${longdate.log")",
             R"(type="BasicSocket" name="x" address="tcp://127.0.0.1:1" encoding="runes")",
         }) {
        SCOPED_TRACE(faulty);
        // A name can be registered once, as the second fault shows, so the "before" of the
        // previous pass has to go first.
        restart();
        const std::string text = fmt::format(R"(<a><appenders><appender type="EngineConsole" name="before"/>
            <appender {}/><appender type="EngineConsole" name="after"/></appenders><rules/></a>)",
                                             faulty);
        EXPECT_THROW(LoggerConfiguration::Load(text), core::Error);
        // Appenders are registered one by one in document order: the fault in the middle leaves
        // the first in place and the third unread.
        EXPECT_TRUE(LogManager::GetAppender("before"));
        EXPECT_FALSE(LogManager::GetAppender("after"));
    }
}

TEST_F(ConfigurationTest, ThePackagedOneLoadsOnceInEachEngine) {
    for (const char* launch : {"first launch", "second launch"}) {
        restart();
        LoggerConfiguration::Load(engine::resources().read("logging"));
        logger.Debug(launch);
        logger.Warn(launch);
        logger.Error(launch);

        // A count of 1 shows two things: Debug and Warn stay off the console, and the rules of the
        // first launch are gone, or the second error would appear twice.
        EXPECT_EQ(console.take(launch), 1) << "only the error";
        // The oldest file comes first, so back() is the file of this launch. It is read while the
        // engine still runs, so the entry must already have been flushed.
        const std::string newest = core::readFile(filesByAge(folder / "data/logs").back());
        EXPECT_TRUE(core::contains(newest, fmt::format("[DEBUG] Thing  {}\n", launch))) << newest;
    }
    shutDown();
    // Shutting down brings back the default rule, which passes even TRACE to the console.
    logger.Trace("unconfigured again");
    EXPECT_EQ(console.take("unconfigured again"), 1);
}

}  // namespace
}  // namespace halcyra::logging
