/*
 * Checks a search that ignores case and accents, as someone typing a place name on a plain
 * keyboard would need. Everything else, such as hyphens and digits, has to match exactly.
 */
#include "core/text_finder.h"

#include <gtest/gtest.h>

#include <tuple>

namespace core {
namespace {

TEST(TextFinder, FindsLettersWhateverTheirCaseAndAccents) {
    // Removing accents is not enough for all of these: ß has to match two letters, and Ł and Ø
    // have no separate accent in Unicode. An empty search is found in every text, even an empty
    // one.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Mälaren", "mala", true},
        {"Bajío", "BAJIO", true},
        {"Ba\u0301jio", "bají", true},  // an accent of its own
        {"KAV Mékong", "v mek", true},
        {"Straße", "strasse", true},
        {"Łódź", "lodz", true},
        {"Ørsted", "orsted", true},
        {"Malmö", "malmo", true},
        {"Mälaren", "mäé", false},
        {"KAV-12", "v-12", true},
        {"KAV-12", "v12", false},
        {"KAV-12", "kav-120", false},
        {"", "a", false},
        {"", "", true},
        {"Mälaren", "", true},
    };
    for (const auto& [text, wanted, found] : cases)
        EXPECT_EQ(TextFinder(wanted).isIn(text), found) << "'" << wanted << "' in '" << text << "'";
}

TEST(TextFinder, SearchesOneTextAfterAnother) {
    // One finder serves several texts, so neither a hit nor a miss may affect the next search.
    const TextFinder finder("ków");
    EXPECT_TRUE(finder.isIn("Kraków"));
    EXPECT_FALSE(finder.isIn("Kyiv"));
    EXPECT_TRUE(finder.isIn("KRAKOW, Poland"));
}

}  // namespace
}  // namespace core
