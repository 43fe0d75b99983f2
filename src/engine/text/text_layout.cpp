/*
 * Lays text out in ems, so that one LineBreaker serves every font size tried, and multiplies by
 * the size at the end. The constructor chooses the size, breaks the lines, cuts them to the box,
 * anchors the block and then places the glyphs line by line from the top. `preferredSize` measures
 * with the same helpers, which is why its result, given back as a box, holds the same lines.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "engine/text/line_breaker.h"

namespace engine {

namespace {

/// In units. A text fits a box of its preferred size, whatever rounding that size has been through.
constexpr float SLACK = 0.02f;
constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();
constexpr float LARGEST_FIT = 1000;

float emsIn(float length, float size) {
    return (length + SLACK) / size;
}

// These two are in ems.

float heightOf(size_t lineCount, const TextStyle& style) {
    // Needs at least one line, since the unsigned subtraction would wrap at 0. Three lines at a
    // spacing of 1.5 are 1 + 2 * 1.5 = 4 line heights.
    return Fonts::LINE_HEIGHT * (1 + static_cast<float>(lineCount - 1) * style.lineSpacing);
}

float widthOf(const std::vector<TextLine>& lines) {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

std::vector<TextLine> linesIn(const TextBox& box, const LineBreaker& breaker, float size) {
    return breaker.lines(box.wrap ? emsIn(box.rect.width, size) : UNBOUNDED);
}

float bestSize(const BestFit& limits, const TextBox& box, const LineBreaker& breaker, const TextStyle& style) {
    // Tries sizes downwards and returns the first that fits. The lower limit itself is not tried:
    // with limits of 10 and 40, the last size tested is 11, and 10 is returned whether it fits or
    // not.
    for (float size = std::min(limits.maxSize, LARGEST_FIT); size > std::max(limits.minSize, 1.f);) {
        const auto lines = linesIn(box, breaker, size);
        if (widthOf(lines) <= emsIn(box.rect.width, size) &&
            heightOf(lines.size(), style) <= emsIn(box.rect.height, size) &&
            std::none_of(lines.begin(), lines.end(), [](const TextLine& line) { return line.splitsWord; }))
            return size;
        // Goes to the next whole size below, also from a fractional maximum: 40.5 leads to 40,
        // then 39.
        size = std::ceil(size) - 1;
    }
    return std::min(limits.minSize, limits.maxSize);
}

/// True when something was left out.
bool cutToBox(std::vector<TextLine>& lines, const TextBox& box, const LineBreaker& breaker, const TextStyle& style,
              float size) {
    if (box.overflow == TextOverflow::Overflow) return false;
    // Lines go from the end until the rest fits the height. Remembering the count tells later
    // whether the last line left has to show that more followed.
    const size_t whole = lines.size();
    while (lines.size() > 1 && heightOf(lines.size(), style) > emsIn(box.rect.height, size)) lines.pop_back();
    const bool dropped = lines.size() < whole;
    if (box.overflow == TextOverflow::Truncate) return dropped;

    bool cut = false;
    const float width = emsIn(box.rect.width, size);
    for (TextLine& line : lines) {
        // A line that fits stays as it is, except the last one after lines were dropped, which
        // gets its ellipsis however short it is.
        if (line.width <= width && !(dropped && &line == &lines.back())) continue;
        line = breaker.withEllipsis(line, width);
        cut = true;
    }
    return cut;
}

/// From the lower left.
Vector2 fractionsOf(TextAnchor anchor) {
    // Relies on the order of TextAnchor, three to a row from the top. LowerCenter is 7, so column
    // 1 and row 2, which gives (0.5, 0).
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return Vector2(column, 2 - row) * 0.5f;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const TextBox& box) {
    const LineBreaker breaker(text, style);
    _fontSize = box.bestFit ? bestSize(*box.bestFit, box, breaker, style) : style.size;
    // Written as a negation to catch NaN as well as zero and below. The layout then has no glyphs
    // and no lines.
    if (!(_fontSize > 0)) return;

    auto lines = linesIn(box, breaker, _fontSize);
    _cut = cutToBox(lines, box, breaker, style, _fontSize);
    _lineCount = static_cast<int>(lines.size());

    const Vector2 anchor = fractionsOf(box.anchor);
    const Vector2 size = Vector2(widthOf(lines), heightOf(lines.size(), style)) * _fontSize;
    // The anchor shares out the room left over: a text 40 wide, centred in 100, starts 30 in. A
    // text larger than its box makes that room negative and sticks out by the same shares.
    const Vector2 corner = box.rect.min() + (box.rect.size() - size) * anchor;
    _bounds = {corner.x, corner.y, size.x, size.y};

    const float alignment = box.alignment ? static_cast<float>(*box.alignment) * 0.5f : anchor.x;
    float baseline = corner.y + size.y - Fonts::ASCENT * _fontSize;
    for (const TextLine& line : lines) {
        // Alignment moves a line within the widest one, not within the box, so a single line stays
        // where the anchor put it.
        breaker.place(line, {corner.x + (size.x - line.width * _fontSize) * alignment, baseline}, _fontSize, _glyphs);
        baseline -= Fonts::LINE_HEIGHT * style.lineSpacing * _fontSize;
    }
}

Vector2 preferredSize(std::string_view text, const TextStyle& style, float wrapWidth) {
    if (!(style.size > 0)) return Vector2(0);
    // An infinite width stays infinite in ems, so the default does not wrap.
    const auto lines = LineBreaker(text, style).lines(emsIn(wrapWidth, style.size));
    return Vector2(widthOf(lines), heightOf(lines.size(), style)) * style.size;
}

std::string plainText(std::string_view text, const TextStyle& style) {
    return core::encodeUtf8(readMarkup(text, style.richText).characters);
}

}  // namespace engine
