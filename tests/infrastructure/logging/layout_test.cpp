/*
 * Formats one fixed log entry with many patterns and compares the resulting text. The fixture pins
 * the time zone as well as the entry, so local and UTC dates can be written out as constants. A
 * pattern is parsed by the Layout constructor and filled in by formatLogEntry; the format helper
 * does both on a new Layout each time, so no state passes from one call to the next.
 */
#include "infrastructure/logging/layout/layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "infrastructure/logging/logger.h"
#include "support/engine_test.h"

namespace halcyra::logging::layout {
namespace {

constexpr std::int64_t DECEMBER_17_2026_AT_16_05_09_042_UTC = 1'797'523'509'042;

class LayoutTest : public support::EngineTest {
protected:
    LayoutTest() {
        // POSIX counts the offset westwards, so EAST-10 lies ten hours ahead of UTC: 16:05 on the
        // 17th becomes 02:05 on the 18th, and a mix-up of local and UTC shows in the day as well
        // as the hour. The C library takes over the new TZ at tzset.
        setenv("TZ", "EAST-10", 1);
        tzset();
    }

    std::string format(std::string_view pattern) const { return Layout(pattern).formatLogEntry(entry); }

    common::LogEntry entry{LogLevel::INFO, DECEMBER_17_2026_AT_16_05_09_042_UTC, "kav.path.PathService", "x"};
};

TEST_F(LayoutTest, FillsItsTokens) {
    // When a parameter is repeated the last one wins: of "ss" and "d.M.yy h f ffff" the second is
    // used. There h turns 16 into 4, and the 42 milliseconds give 0 for f and 0420 for ffff. The
    // format given to shortdate has no effect. An unset environment variable and a missing
    // exception leave nothing behind.
    const std::pair<const char*, std::string> cases[] = {
        {"[${level}] ${logger:shortName} ${message}", "[INFO] PathService x"},
        {"${logger} ${logger:shortName=False}", "kav.path.PathService kav.path.PathService"},
        {"${date}", "12/18/2026 02:05:09"},
        {"${longdate:utc}", "2026-12-17 16:05:09.042"},
        {"${shortdate:format=HH} ${shortdate:utc=true}", "2026-12-18 2026-12-17"},
        {"${date:utc:format=ss:format=d.M.yy h f ffff}", "17.12.26 4 0 0420"},
        {"${timestamp}", "1797523509042"},
        {"${timeSinceStart}", std::to_string(entry.timestamp - LogManager::START_TIME())},
        {"${environment:TZ}|${environment:KAV_UNSET}", "EAST-10|"},
        {"${basedir}", folder.path()},
        {"<${thread}${exception}>", "<>"},
        {"a}b${level}", "alevel"},
        {"", ""},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(format(pattern), expected) << pattern;
}

TEST_F(LayoutTest, WritesAnExceptionAfterItsSeparator) {
    entry.exception = std::make_exception_ptr(core::IoError("gone"));
    EXPECT_EQ(format("${exception}"), "\ncore.IoError: gone");
    // In a raw string the \n is a backslash and a letter, so it is the layout that has to turn it
    // into a line break.
    EXPECT_EQ(format(R"(${exception:separator= |\n})"), " |\ncore.IoError: gone");
}

TEST_F(LayoutTest, LineBreaksInAMessageOrAnExceptionCannotStartAnotherEntry) {
    entry = {LogLevel::INFO, 0, "a", "Select satellite : {0}", {"KAV-7\r\n[ERROR] forged"}, nullptr};
    entry.exception = std::make_exception_ptr(core::IoError("KAV-7\nforged"));
    // Breaks inside the values become visible \r and \n, while the separator before the exception
    // stays a real line break. With AsTheyAre the values pass through unchanged.
    EXPECT_EQ(format("[${level}] ${message}${exception}"),
              "[INFO] Select satellite : KAV-7\\r\\n[ERROR] forged\ncore.IoError: KAV-7\\nforged");
    EXPECT_EQ(Layout("${message}", Layout::Values::AsTheyAre).formatLogEntry(entry),
              "Select satellite : KAV-7\r\n[ERROR] forged");
}

TEST_F(LayoutTest, EachCounterCountsByItself) {
    const Layout layout("${counter}");
    EXPECT_EQ(layout.formatLogEntry(entry), "1");
    EXPECT_EQ(layout.formatLogEntry(entry), "2");
    // The count belongs to the token within its Layout: two tokens in a new Layout both start at
    // 1, giving "11" and not "12".
    EXPECT_EQ(format("${counter}${counter}"), "11");
}

TEST_F(LayoutTest, ShortensGenericNames) {
    // Namespaces go at each level of nesting, and so does the library after each bracketed type.
    // The number behind the backtick is not relied on: `9 with a single, unclosed argument still
    // gives Map<Key>.
    const std::pair<const char*, const char*> cases[] = {
        {"Plain", "Plain"},
        {"ns.Map<ns.Key, ns.List<a.Value>>", "Map<Key, List<Value>>"},
        {"ns.Map`2[[ns.Key, lib],[ns.Value, lib]]", "Map<Key, Value>"},
        {"ns.Map`9[[ns.Key", "Map<Key>"},
        {"ns.Map`", "Map<>"},
    };
    for (const auto& [name, expected] : cases) {
        entry.category = name;
        EXPECT_EQ(format("${logger:shortName}"), expected);
    }
}

TEST_F(LayoutTest, WarnsOfUnknownParametersAndRefusesBadValues) {
    // A colon separates parameters even inside a format, so HH:mm is read as the format HH and an
    // unknown parameter mm. The parameters of the exception token are checked although the entry
    // has no exception.
    EXPECT_EQ(format("${logger:color} ${date:format=HH:mm}${exception:deep}"), "kav.path.PathService 02");
    EXPECT_EQ(console.take("unsupported parameter 'color' for 'logger' in Layout"), 1);
    EXPECT_EQ(console.take("unsupported parameter 'mm' for 'date' in Layout"), 1);
    EXPECT_EQ(console.take("unsupported parameter 'deep' for 'exception' in Layout"), 1);

    for (const char* pattern :
         {"${date:utc=yes}", "${logger:shortName=}", "${date:format}", "${exception:separator}", "${environment}"})
        EXPECT_THROW(format(pattern), core::FormatError) << pattern;
}

}  // namespace
}  // namespace halcyra::logging::layout
