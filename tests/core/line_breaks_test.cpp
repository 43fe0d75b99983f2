/*
 * Checks where a line of text may be broken by putting a bar before each character that may begin
 * a new line. Texts are decoded first because the answer holds one flag per character, not per
 * byte.
 */
#include "core/line_breaks.h"

#include <gtest/gtest.h>

#include "core/text.h"

namespace core {
namespace {

/// The text with a bar where a line may begin.
std::string withBreaks(std::string_view text) {
    const std::u32string characters = decodeUtf8(text);
    const std::vector<bool> breaks = lineBreaksOf(characters);
    std::u32string marked;
    for (size_t i = 0; i < characters.size(); ++i) marked += (breaks.at(i) ? U"|" : U"") + characters.substr(i, 1);
    return encodeUtf8(marked);
}

TEST(LineBreaks, FallAfterSpacesAndDashesButNeverInsideAWordOrAQuantity) {
    // A single space between a number and its unit does not break, as in "21 Gbit/s", but two
    // spaces do, as in "1  m". A hyphen does not break either, while a long dash does even without
    // spaces.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Ka-band: 14 (HTS: 21 Gbit/s)", "Ka-band: |14 |(HTS: |21 Gbit/s)"},
        {"15 years, 2 2b, 1  m", "15 years, |2 |2b, |1  |m"},
        {"Madagascar and the Mascarene Islands Ku-band", "Madagascar |and |the |Mascarene |Islands |Ku-band"},
        {"north-east, 10-20 km", "north-east, |10-20 km"},
        {"go! (now)  again", "go! |(now)  |again"},
        {"Lisbon—Nairobi – Lagos", "Lisbon|—|Nairobi |– |Lagos"},
        {"one\ttwo\nthree", "one\t|two\n|three"},
        {"東京都", "東|京|都"},
        {"no\u00A0break", "no\u00A0break"},
        {"📡 up 🛰", "📡 |up |🛰"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(withBreaks(c.text), c.expected) << c.text;
}

TEST(LineBreaks, CountCharactersEvenWhereTheTextIsNotValid) {
    // Built by hand, since decoding would replace the two invalid values. They still count as one
    // character each, so the breaks after the spaces stay at 3 and 5.
    const std::u32string broken{U'a', 0xD800, U' ', 0x110000, U' ', U'b'};
    EXPECT_EQ(lineBreaksOf(broken), (std::vector<bool>{false, false, false, true, false, true}));
}

}  // namespace
}  // namespace core
