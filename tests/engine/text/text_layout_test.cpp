/*
 * Checks text layout by comparing widths, heights and glyphs, mostly one layout against another,
 * so that few numbers of the font appear. Wrapped or cut text is compared with the same result
 * written out with explicit line breaks. Further tests cover anchoring, fitting a size to a box
 * and colour markup.
 */
#include "engine/text/text_layout.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using TextLayouts = support::EngineTest;

// Height of one line at the default size of 14.
constexpr float LINE = 14 * 1.21f;

float widthOf(std::string_view text, const TextStyle& style = {}) {
    return preferredSize(text, style).x;
}

std::vector<int> glyphsOf(const TextLayout& layout) {
    std::vector<int> glyphs;
    // Packs face and index into one number. Positions and line breaks are lost, so callers compare
    // those separately.
    for (const PlacedGlyph& glyph : layout.glyphs()) glyphs.push_back(glyph.id.face << 16 | glyph.id.index);
    return glyphs;
}

TEST_F(TextLayouts, MeasureWithKerningSpacingAndTabs) {
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.3f);
    // Spacing is in parts of the size and goes between letters: two gaps of 0.5 times 14 make 14.
    EXPECT_NEAR(widthOf("HHH", {.letterSpacing = 0.5f}), widthOf("HHH") + 14, 1e-3f);
    EXPECT_NEAR(widthOf("globe", {.size = 42}), 3 * widthOf("globe"), 1e-3f);
    EXPECT_GT(widthOf("globe", {.font = Font::Bold}), widthOf("globe"));
    EXPECT_GT(widthOf("typed "), widthOf("typed"));
    // A tab leads to a stop four spaces from the start, whatever narrow text comes before it.
    EXPECT_NEAR(widthOf("i\tH"), widthOf("    H"), 1e-3f);
    EXPECT_EQ(preferredSize("", {}), Vector2(0, LINE));
    // The pair of return and newline is one break, so there are three lines: two steps of double
    // height and one line.
    EXPECT_NEAR(preferredSize("a\r\n\nb", {.lineSpacing = 2}).y, 5 * LINE, 1e-3f);
}

TEST_F(TextLayouts, HaveAGlyphForEveryScriptAndForInvalidBytes) {
    const TextLayout layout("éÑßΩλЖя°•✓…Ա", {});
    ASSERT_EQ(layout.glyphs().size(), 12);
    // Index 0 is a font's sign for a missing glyph.
    for (const PlacedGlyph& glyph : layout.glyphs()) EXPECT_NE(glyph.id.index, 0);
    EXPECT_EQ(glyphsOf({"a\xFF", {}}), glyphsOf({"a\uFFFD", {}}));
    EXPECT_NE(TextLayout("\xFF", {}).glyphs().at(0).id.index, 0);
}

TEST_F(TextLayouts, WrapAndCutToTheirBox) {
    using enum TextOverflow;
    const struct {
        const char* text;
        const char* asWideAs;
        float lines;
        bool wrap;
        TextOverflow overflow;
        const char* expected;
    } cases[] = {
        {"one two six", "one two six", 1, true, Ellipsis, "one two six"},
        {"one two   six", "one two s", 1, true, Overflow, "one two\nsix"},
        {"Ka-band: 14 (HTS: 21 Gbit/s)", "Ka-band: 14 (HTS: 21 Gbit/", 2, true, Overflow,
         "Ka-band: 14 (HTS:\n21 Gbit/s)"},
        {"C-band Ku-band", "C-band Ku-b", 2, true, Overflow, "C-band\nKu-band"},
        {"Lisbon—Nairobi", "Lisbon—Nai", 2, true, Overflow, "Lisbon—\nNairobi"},
        {"HHHHH", "HH", 3, true, Overflow, "HH\nHH\nH"},
        {"HH", "", 1, true, Overflow, "H\nH"},
        {"one two six", "two ", 2, true, Truncate, "one\ntwo"},
        {"HHH HHH HHHHH", "HHH H…", 2, true, Ellipsis, "HHH\nHHH H…"},
        {"HHH HHH", "HHH …", 0.5f, false, Ellipsis, "HHH…"},
        {"HHH", "", 1, false, Ellipsis, "…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The box is as wide as a sample text and a number of lines high, so the cases hold
        // without knowing the font. Breaks fall at spaces, which are dropped, and after a long
        // dash, but not at a hyphen. A word too long for a line is split, with at least one letter
        // on each line even at no width.
        const TextLayout actual(
            c.text, {}, {.rect = {0, 0, widthOf(c.asWideAs), c.lines * LINE}, .wrap = c.wrap, .overflow = c.overflow});
        const TextLayout expected(c.expected, {});
        EXPECT_EQ(glyphsOf(actual), glyphsOf(expected));
        // Needed beside the glyphs, which are the same wherever a line is broken.
        EXPECT_EQ(actual.lineCount(), expected.lineCount());
        EXPECT_NEAR(actual.bounds().width, expected.bounds().width, 0.5f);
    }
}

TEST_F(TextLayouts, AnchorTheBlockAndAlignItsLines) {
    const TextLayout right("HH\nH", {}, {.rect = {10, 20, 100, 50}, .anchor = TextAnchor::LowerRight});
    EXPECT_NEAR(right.bounds().max().x, 110, 1e-3f);
    EXPECT_NEAR(right.bounds().y, 20, 1e-3f);
    // Glyph 2 is the second line's single letter, since a line break makes no glyph; it stands
    // under the last letter above.
    EXPECT_NEAR(right.glyphs()[2].position.x, right.glyphs()[1].position.x, 1e-3f);

    // The anchor places the block around the origin, while the alignment moves lines within it.
    const TextLayout left("HH\nH", {}, {.anchor = TextAnchor::MiddleCenter, .alignment = TextAlignment::Left});
    EXPECT_LT(glm::length(left.bounds().center()), 1e-3f);
    EXPECT_EQ(left.glyphs()[2].position.x, left.glyphs()[0].position.x);
}

TEST_F(TextLayouts, FindTheLargestSizeThatFitsWithoutSplittingAWord) {
    const auto fitted = [](float width, float height) {
        return TextLayout("Teleport", {}, {.rect = {0, 0, width, height}, .wrap = true, .bestFit = BestFit{10, 20}})
            .fontSize();
    };
    EXPECT_EQ(fitted(500, 500), 20);
    // Sizes are whole numbers, so a width that fits 16.5 gives 16.
    EXPECT_EQ(fitted(widthOf("Teleport", {.size = 16.5f}), 500), 16);
    EXPECT_EQ(fitted(500, LINE), 14);
    // Nothing fits here, and the smallest size is used rather than none.
    EXPECT_EQ(fitted(5, 5), 10);
}

TEST_F(TextLayouts, ReadColourMarkupOnlyWhenAskedAndWellFormed) {
    const TextStyle rich{.richText = true};
    const TextLayout layout("<color=red>a<color=#0000FF00>b</color>c</color>d", rich);
    std::vector<std::optional<Color>> colors;
    for (const PlacedGlyph& glyph : layout.glyphs()) colors.push_back(glyph.color);
    // Eight digits end in the alpha, here 0. Closing the inner colour returns to the outer one,
    // and text outside any has no colour of its own.
    EXPECT_EQ(colors, (decltype(colors){Color{1, 0, 0}, Color{0, 0, 1, 0}, Color{1, 0, 0}, std::nullopt}));

    EXPECT_EQ(plainText("<color=red>a</color>", {}), "<color=red>a</color>");
    // A stray end, too few digits, digits that are none, a tag left open and an unknown tag: the
    // text stays as written.
    for (const char* text : {"a</color>", "<color=#12>a", "<color=#GG0000>a", "<color=red", "<b>a</b>"})
        EXPECT_EQ(plainText(text, rich), text);
}

}  // namespace
}  // namespace engine
