/*
 * Exercises the path of an entry from a Logger through the rules of the LogManager to the
 * appenders, with no engine running. A ConsoleWatcher observes the default route and a
 * RecordingAppender the routes added by rules, so a test can tell where an entry went and how
 * often. Rules and appenders are shared by the whole process, which is why the fixture resets them
 * after each test.
 */
#include <gmock/gmock.h>

#include <thread>

#include "infrastructure/logging/appenders/console_appenders.h"
#include "infrastructure/logging/logger_rule.h"
#include "infrastructure/logging/recording_appender.h"
#include "support/console_watcher.h"

namespace halcyra::logging {
namespace {

using engine::console::Severity;

struct Early {};
// Initialised before main, so this logger is older than any rule or appender of the tests, and the
// reference must stay valid through each Reset.
Logger& earlyLogger = LogManager::GetLogger<Early>();

// The count goes into the text itself, so the recorded message tells how often the argument was
// formatted.
struct CountsItsUses {
    std::string ToString() const { return std::to_string(++uses); }
    mutable int uses = 0;
};

class LoggerTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so no rule still delivers to the recorder when it
    // goes. It also frees the name "recorder", which the next test registers again.
    ~LoggerTest() override { LogManager::Reset(); }

    support::ConsoleWatcher console;
    std::shared_ptr<RecordingAppender> recorder = RecordingAppender::add("recorder");
};

TEST_F(LoggerTest, WithoutARuleEverythingFromTraceGoesToTheEngineConsole) {
    console.takeAll();
    EXPECT_EQ(earlyLogger.name(), "halcyra.logging.Early");
    EXPECT_EQ(&earlyLogger, &LogManager::GetLogger("halcyra.logging.Early"));

    earlyLogger.Log(LogLevel::ALL, "below the default rule");
    earlyLogger.Trace("a {0} b");
    earlyLogger.Warn("a {0} b", 5);
    earlyLogger.Error("{1} {0}", true, std::optional<std::string>("is"));
    earlyLogger.Fatal("fatal");

    using testing::FieldsAre;
    // The call at ALL lies below TRACE and is missing. Without arguments a message is not treated
    // as a format, so {0} survives in the first text. Fatal arrives with the severity Log, not
    // Error.
    EXPECT_THAT(console.takeAll(),
                testing::ElementsAre(FieldsAre(Severity::Log, "a {0} b"), FieldsAre(Severity::Warning, "a 5 b"),
                                     FieldsAre(Severity::Error, "is True"), FieldsAre(Severity::Log, "fatal")));
}

TEST_F(LoggerTest, EachMatchingRuleDeliversAndOthersKeepTheDefault) {
    Logger& before = LogManager::GetLogger("kav.services.path.PathService");
    // Patterns match anywhere in a name, and both rules apply to the logger fetched before they
    // were added. DEBUG passes the first rule alone, WARN passes both and is recorded twice. A
    // logger with a matching rule loses the default console even for entries its rules refuse,
    // such as the Trace.
    LogManager::AddRule({"", "path", LogLevel::DEBUG, {recorder}});
    LogManager::AddRule({"", R"(kav\.services)", LogLevel::WARN, {recorder}});

    before.Trace("unheard");
    before.Debug("once");
    before.Warn(std::make_exception_ptr(core::IoError("!")), "{0}", "twice");
    LogManager::GetLogger("kav.services.Later").Error("later");
    earlyLogger.Info("unmatched");

    EXPECT_EQ(recorder->take(), (Texts{"DEBUG once", "WARN twice!", "WARN twice!", "ERROR later"}));
    EXPECT_EQ(console.take("unmatched"), 1);
    EXPECT_EQ(console.take("unheard") + console.take("once"), 0);
}

TEST_F(LoggerTest, ArgumentsAreLeftAloneUntilARuleListens) {
    LogManager::AddRule({"", ".*", LogLevel::MUTE, {recorder}});
    const CountsItsUses argument;
    earlyLogger.Fatal("{0}", argument);
    earlyLogger.Log(LogLevel::MUTE, "{0}", argument);
    // Fatal is below MUTE and must not touch the argument; had it been formatted there, the text
    // would be "MUTE 2".
    EXPECT_EQ(recorder->take(), Texts{"MUTE 1"});
}

TEST_F(LoggerTest, FaultsReachTheCaller) {
    EXPECT_THROW(earlyLogger.Info("{1}", "only one"), core::FormatError);
    EXPECT_THROW(RecordingAppender::add("recorder"), core::ArgumentError);
    EXPECT_THROW(RecordingAppender::add(""), core::ArgumentError);
    EXPECT_THROW(LoggerRule("", "(", LogLevel::ALL, {}), core::FormatError);
    // The refused duplicate has not replaced the appender that already held the name.
    EXPECT_EQ(LogManager::GetAppender("recorder"), recorder);
}

TEST_F(LoggerTest, ThreadsGetLoggersAndLogWhileTheRulesChange) {
    constexpr int THREADS = 4;
    constexpr int CALLS = 300;
    {
        std::vector<std::jthread> threads(THREADS);
        for (auto& thread : threads)
            thread = std::jthread([] {
                for (int i = 0; i < CALLS; ++i) LogManager::GetLogger("worker" + std::to_string(i % 50)).Info("call");
            });
        // Rules come and go while the workers create loggers and use them. A call meets either the
        // added rule or the default, so it reaches the recorder or the console, and which of the
        // two is left to chance.
        for (int i = 0; i < 50; ++i) {
            LogManager::AddRule({"", "worker", LogLevel::ALL, {recorder}});
            LogManager::Reset();
        }
    }
    // Only the sum is certain: 4 * 300 = 1200, with no call lost or delivered twice. The threads
    // were joined at the end of the block above.
    EXPECT_EQ(recorder->take().size() + console.take("call"), THREADS * CALLS);
}

TEST_F(LoggerTest, TheSystemConsoleKeepsTheErrorStreamForErrors) {
    const auto appender = std::make_shared<appenders::SystemConsoleAppender>();
    LogManager::AddRule({"", "Early", LogLevel::ALL, {appender}});

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    earlyLogger.Error("first");
    // The rule shares the appender, so the switch takes effect at once. Even then ERROR alone
    // moves to the error stream: "first" came before the switch, and the Fatal entry stays on
    // standard output.
    appender->setUseErrorStream(true);
    earlyLogger.Error("second");
    earlyLogger.Fatal("third");
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string output = testing::internal::GetCapturedStdout();

    EXPECT_THAT(errors, testing::MatchesRegex("../../.... ..:..:.. \\[ERROR] halcyra.logging.Early  second\n"));
    EXPECT_THAT(output, testing::MatchesRegex("[^\n]*first\n[^\n]*third\n"));
}

}  // namespace
}  // namespace halcyra::logging
