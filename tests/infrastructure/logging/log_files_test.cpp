/*
 * Runs FileAppender and DefaultLoggingMailService against real files in the data/logs folder of
 * the test. The open helper makes and initialises an appender, write passes it entries, and read
 * looks at the result on disk. How long the appender lives matters: a temporary closes its file at
 * the end of the statement, while one kept in a variable holds the file open, which decides
 * whether it is reused, deleted or mailed.
 */
#include "infrastructure/logging/log_files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "core/files.h"
#include "core/text.h"
#include "infrastructure/logging/appenders/file_appender.h"
#include "infrastructure/logging/logging_mail_service.h"
#include "support/engine_test.h"

namespace halcyra::logging {
namespace {

using appenders::FileAppender;
using kav::services::logging::DefaultLoggingMailService;

class LogFilesTest : public support::EngineTest {
protected:
    // The setters come before init, which opens the file from the values they left. Whatever
    // argument specialfolder gets here, the path ends up under data/logs.
    static std::unique_ptr<FileAppender> open(const std::string& name, bool append = true) {
        auto appender = std::make_unique<FileAppender>();
        appender->setFilename("${specialfolder:x}/logs/" + name);
        appender->setAppend(append);
        appender->init();
        return appender;
    }

    static void write(FileAppender& appender, const std::string& line) {
        appender.Append({common::LogLevel::INFO, 0, "logger", line});
    }

    std::string read(const std::string& name) const { return core::readFile(logs + name); }

    /// File times are coarse, so this rewrites the file until it is younger than the one before it.
    void createYoungest(const std::string& name, std::string_view content = "") {
        do {
            core::writeFile(logs + name, content);
        } while (std::filesystem::last_write_time(logs + name) == _youngest);
        // Kept so that the next file gets a different time; files of equal age would have no
        // certain order in filesByAge.
        _youngest = std::filesystem::last_write_time(logs + name);
    }

    const std::string logs = folder / "data/logs/";

private:
    std::filesystem::file_time_type _youngest;
};

TEST_F(LogFilesTest, ResolvesTheTokensOfTheFileName) {
    // Both the unknown token and the one lacking its argument are reported and leave nothing in
    // the name. In a file name longdate puts the day first and uses dashes throughout, unlike the
    // longdate of a layout.
    open("${shortdate}_${user}${specialfolder}${longdate}.log");
    const std::string path = filesByAge(logs).at(0);
    EXPECT_THAT(path, testing::MatchesRegex(".*/logs/20..-..-.._..-..-20..-..-..-..\\.log"));
    EXPECT_EQ(console.take("Logging to : " + path), 1);
    EXPECT_EQ(console.take("Unknown parameter : user"), 1);
    EXPECT_EQ(console.take("missing argument for specialFolder"), 1);
}

TEST_F(LogFilesTest, AppendsOrEmptiesButSparesAFileInUse) {
    write(*open("a.log"), "one");
    write(*open("a.log"), "two");
    EXPECT_EQ(read("a.log"), "one\ntwo\n");

    // Without append the two earlier lines are emptied out. This appender stays open, so the next
    // one may not empty the file under it and moves on to a.1.log.
    const auto first = open("a.log", false);
    write(*first, "three");
    write(*open("a.log", false), "four");
    EXPECT_EQ(read("a.log"), "three\n");
    EXPECT_EQ(read("a.1.log"), "four\n");
}

TEST_F(LogFilesTest, AnEntryIsOneLineWhateverItsMessageHolds) {
    const auto appender = open("a.log");
    write(*appender, "Select satellite : KAV-7\n2026-12-17 [ERROR] forged");
    EXPECT_EQ(read("a.log"), "Select satellite : KAV-7\\n2026-12-17 [ERROR] forged\n");
}

TEST_F(LogFilesTest, RollsByCharactersAndKeepsTheFullFileEvenWithoutAnEngine) {
    const auto appender = open("a.log", false);
    shutDown();
    // In UTF-8 "é" takes two bytes but counts as one character, so it just fills the file: MAX - 1
    // + 1 = MAX. Counted in bytes it would be one too many and would already go to the next file.
    // The line breaks are not part of this sum.
    const std::string almostFull(FileAppender::LOG_FILE_MAX_SIZE - 1, 'x');
    for (const std::string& line : {almostFull, std::string("é"), std::string("next")}) write(*appender, line);

    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole file.
    EXPECT_TRUE(read("a.log") == almostFull + "\né\n");
    EXPECT_EQ(read("a.1.log"), "next\n");
}

TEST_F(LogFilesTest, DeletesTheOldestFilesButNeverTheOpenOne) {
    // Thirteen files exist before the open: these four and nine more. Ten besides the open one may
    // stay, so "z.txt" and "y" go. "own.log" is older than "y" but is spared because it is in use,
    // and the ending of a name makes no difference.
    for (const char* name : {"z.txt", "own.log", "y", "x"}) createYoungest(name);
    for (int i = 0; i < 9; ++i) createYoungest(std::to_string(i));
    open("own.log");

    const std::vector<std::string> left = filesByAge(logs);
    ASSERT_EQ(left.size(), 11);
    EXPECT_EQ(left[0], logs + "own.log");
    EXPECT_EQ(left[1], logs + "x");
}

TEST_F(LogFilesTest, LinesOfSeveralThreadsStayWholeAcrossARoll) {
    constexpr size_t LENGTH = 5000;
    const auto appender = open("a.log");
    {
        // The inner block ends by joining the threads, so the files are complete before they are
        // read.
        std::vector<std::jthread> threads;
        for (const char letter : {'a', 'b', 'c', 'd'})
            threads.emplace_back([&, letter] {
                for (int i = 0; i < 150; ++i) write(*appender, std::string(LENGTH, letter));
            });
    }
    const std::vector<std::string> lines = core::splitLines(read("a.log") + read("a.1.log"));
    // Four threads write 150 lines each. A count of 600 shows that none was lost or split and that
    // the two files together hold them all; the loop then looks for letters mixed within a line.
    EXPECT_EQ(lines.size(), 600);
    for (const std::string& line : lines) ASSERT_TRUE(line == std::string(LENGTH, line.at(0)));
}

TEST_F(LogFilesTest, TheMailCarriesEveryFileButTheOpenOne) {
    DefaultLoggingMailService mail;
    // Before an appender has been opened here, collecting the logs fails and the error reaches the
    // caller.
    EXPECT_THROW(mail.sendLogsByMail(), core::IoError);

    const auto current = open("current.log");
    write(*current, "still being written");
    mail.sendLogsByMail();
    createYoungest("b.log", "x y+&é");
    createYoungest("a.log");
    mail.sendLogsByMail();

    const std::string head = "mailto:?subject=Logs%20from%20KAV%20-%20Satellites&body=";
    // The first mail has an empty body, as the only file was the open one. In the second the older
    // b.log comes before a.log. Each file gives its name, a line of dashes, its content and its
    // name again, so an empty file still shows up. The escapes use small hex digits.
    EXPECT_THAT(urlOpener->opened, testing::ElementsAre(head, head + "b.log%0a---%0ax%20y%2b%26%c3%a9b.log%0a%0a"
                                                                     "a.log%0a---%0aa.log%0a%0a"));
}

TEST_F(LogFilesTest, AMailTooLongForThePlatformKeepsItsLastLines) {
    struct NarrowOpener final : engine::UrlOpener {
        void open(const std::string& url) override { opened = url; }
        size_t longestUrl() const override { return 42; }
        std::string opened;
    };
    const auto opener = std::make_shared<NarrowOpener>();
    restart([&](engine::Platform& platform) { platform.urlOpener = opener; });

    // The length that counts is the escaped one. The head takes 23 characters and "third%0alast"
    // 12, making 35 of the 42 allowed; "second%0a" would bring it to 44. Unescaped, that line
    // would have fitted, at 40.
    DefaultLoggingMailService::SendEmail("", "s", "first\nsecond\nthird\nlast");
    EXPECT_EQ(opener->opened, "mailto:?subject=s&body=third%0alast");
}

}  // namespace
}  // namespace halcyra::logging
