/*
 * Covers the basic helpers for text, numbers, formatting, error descriptions and files, mostly at
 * their edges. Text is UTF-8 in memory but is counted and cut by character, and input that does
 * not fit is refused instead of being read in part.
 */
#include "core/text.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/files.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/type_name.h"
#include "support/temporary_folder.h"

namespace core {
namespace {

using testing::ElementsAre;

TEST(Text, CountsCutsAndMapsByCharacter) {
    // Ten characters in 14 bytes.
    EXPECT_EQ(characterCount("São Tomé ✓"), 10);
    EXPECT_EQ(substring("São Tomé", 1, 2), "ão");
    EXPECT_EQ(substring("São", 9), "");
    EXPECT_EQ(toUpper("évora αθήνα"), "ÉVORA ΑΘΉΝΑ");
    EXPECT_EQ(trim("\u00A0 a b\t\n"), "a b");
    // The stray byte and the unfinished sequence of two bytes each become one replacement
    // character.
    EXPECT_EQ(decodeUtf8("a\xFF\xE2\x9C"), U"a\uFFFD\uFFFD");
    // By bytes é would come after F; the comparison has to follow the alphabet.
    EXPECT_LT(collate("évora", "Faro"), 0);
    // A carriage return with its line feed is one break and a lone one is another, hence the empty
    // line. The final break does not open a further line.
    EXPECT_THAT(splitLines("a\r\n\rb\n"), ElementsAre("a", "", "b"));
}

TEST(Text, EscapesEveryLineBreakAndNothingElse) {
    EXPECT_EQ(escapeLineBreaks("a\r\nb\vc\fd\u0085e\u2028f\u2029g"), R"(a\r\nb\u000Bc\u000Cd\u0085e\u2028f\u2029g)");
    EXPECT_EQ(escapeLineBreaks("São\\n ✓\t\\"), "São\\n ✓\t\\");
}

TEST(Numbers, ReadWholeFiniteTextsOnly) {
    EXPECT_EQ(tryParse<float>(" +1.5e1 "), 15);
    EXPECT_EQ(tryParse<int>("-12"), -12);
    // "1e99" is well formed but too large for a float, so it is refused and does not become
    // infinity.
    for (const char* text : {"", "1,5", "1.5x", "+-1", "nan", "inf", "1e99"})
        EXPECT_EQ(tryParse<float>(text), std::nullopt) << text;
    EXPECT_THROW(parse<int>("2147483648"), FormatError);
}

TEST(Format, FillsPlaceholdersAndRefusesThoseThatDoNotFit) {
    // Inserted values are not scanned again, so the argument "{0}" stays as it is. Doubled braces
    // give single ones, which puts 2.35 in braces, and the empty optional adds nothing.
    EXPECT_EQ(formatText("{1} {{{0}}} {2}{3}", 2.35f, "{0}", true, std::optional<int>()), "{0} {2.35} True");
    for (const char* format : {"{1}", "{", "}", "{x}", "{-1}"}) EXPECT_THROW(formatText(format, 0), FormatError);
}

TEST(Errors, AreDescribedWithTheirInnerExceptions) {
    const auto error = std::make_exception_ptr(Error("outer", std::make_exception_ptr(IoError("inner"))));
    EXPECT_EQ(describe(error), "core.Error: outer ---> core.IoError: inner");
    EXPECT_EQ(shortTypeName(typeid(std::shared_ptr<Error>)), "shared_ptr<core.Error>");
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    const support::TemporaryFolder folder;
    writeFile(folder / "a/b.txt", "content");
    // The write before this one created the folder a on the way to its file.
    EXPECT_THROW(writeFile(folder / "a", "a folder is in the way"), IoError);
    // The length is given so that the zero character stays in the name. Passed on as a C string,
    // the path would end at c.
    EXPECT_THROW(writeFile(folder / std::string("c\0d", 3), ""), IoError);

    EXPECT_EQ(readFile(folder / "a/b.txt"), "content");
    // Only the folder a may be there: no temporary file and no file named c.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_THROW(readFile(folder / "a"), IoError);
}

}  // namespace
}  // namespace core
