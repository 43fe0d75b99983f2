/*
 * Breaks shaped text into lines, shortens a line for an ellipsis, and places its glyphs. Measuring
 * and placing both advance through `penAfter` from 0 at the line's start, so tab stops and spacing
 * agree between them. A line is a range into the glyphs shaped by the constructor, so it has a
 * meaning only for the same `LineBreaker`.
 */
#include "engine/text/line_breaker.h"

#include <cmath>

#include "core/line_breaks.h"

namespace engine {

namespace {

bool isSpace(const ShapedGlyph& glyph) {
    return glyph.character == U' ' || glyph.character == U'\t';
}

bool isLineFeed(const ShapedGlyph& glyph) {
    return glyph.character == U'\n';
}

}  // namespace

LineBreaker::LineBreaker(std::string_view text, const TextStyle& style) : _style(style) {
    // Glyphs and breaks must come from the same characters, since a glyph's cluster is the index
    // into `_breaks`.
    const ColoredText characters = readMarkup(text, style.richText);
    _glyphs = Fonts::current().shape(characters, style.font);
    _breaks = core::lineBreaksOf(characters.characters);
}

std::vector<TextLine> LineBreaker::lines(float width) const {
    std::vector<TextLine> result;
    for (size_t next = 0;;) {
        next = result.emplace_back(lineFrom(next, width)).end;
        while (next < _glyphs.size() && isSpace(_glyphs[next])) ++next;
        if (next == _glyphs.size()) return result;
        // Skips one line feed, so two in a row leave an empty line between them, and one at the
        // very end adds an empty last line.
        if (isLineFeed(_glyphs[next])) ++next;
    }
}

// Takes glyphs until one does not fit, then goes back to the last allowed break, or splits the
// word if there was none. The first glyph is taken at any width, so `lines` always moves on.
TextLine LineBreaker::lineFrom(size_t begin, float width) const {
    float pen = 0;
    size_t lastBreak = begin;
    size_t end = begin;
    for (; end < _glyphs.size() && !isLineFeed(_glyphs[end]); ++end) {
        const ShapedGlyph& glyph = _glyphs[end];
        // Spaces never cause a wrap; they may hang over the edge and are trimmed afterwards.
        if (end > begin && glyph.startsCluster && !isSpace(glyph)) {
            if (breaksBefore(glyph)) lastBreak = end;
            // The spacing after the glyph is not counted. With advances of 0.5 and spacing of 0.1,
            // two glyphs need 0.5 + 0.1 + 0.5 = 1.1.
            if (pen + glyph.advance > width) {
                if (lastBreak > begin) return trimmed(begin, lastBreak);
                return {begin, end, widthOf(begin, end), true};
            }
        }
        pen = penAfter(glyph, pen);
    }
    const float whole = widthOf(begin, end);
    return whole > width ? trimmed(begin, end) : TextLine{begin, end, whole};
}

TextLine LineBreaker::withEllipsis(const TextLine& line, float width) const {
    const float room = width - ellipsis().advance;
    size_t end = line.begin;
    for (float pen = 0; end < _glyphs.size() && !isLineFeed(_glyphs[end]); ++end) {
        pen = penAfter(_glyphs[end], pen);
        // A glyph within a cluster is kept even when it goes over, so an accent is not cut from
        // its letter.
        if (pen > room && _glyphs[end].startsCluster) break;
    }
    TextLine cut = trimmed(line.begin, end);
    // The trimmed width leaves out the spacing after the last glyph, which is now needed before
    // the ellipsis.
    cut.width += (cut.end > cut.begin ? _style.letterSpacing : 0) + ellipsis().advance;
    cut.endsInEllipsis = true;
    return cut;
}

void LineBreaker::place(const TextLine& line, Vector2 baselineStart, float size,
                        std::vector<PlacedGlyph>& placed) const {
    float pen = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        const ShapedGlyph& glyph = _glyphs[i];
        // An accent is placed from the end of its letter, before the spacing.
        const float x = glyph.startsCluster ? pen : pen - _style.letterSpacing;
        // Spaces and control characters have no ink, but still move the pen below.
        if (glyph.character > U' ')
            placed.push_back({glyph.id, baselineStart + (Vector2(x, 0) + glyph.offset) * size, glyph.color});
        pen = penAfter(glyph, pen);
    }
    if (line.endsInEllipsis) {
        const auto color = line.end > line.begin ? _glyphs[line.end - 1].color : std::nullopt;
        placed.push_back({ellipsis().id, baselineStart + Vector2(pen * size, 0), color});
    }
}

float LineBreaker::penAfter(const ShapedGlyph& glyph, float pen) const {
    if (glyph.character == U'\t') {
        const float stop = glyph.advance * _style.tabSize;
        // Goes to the next multiple of `stop`: with stops of 2, a pen at 3 goes to 4 and one at 4
        // to 6. The small addition makes a pen at 3.9999 count as 4, so that rounding does not
        // produce a tab of almost no width.
        return stop > 0 ? (std::floor(pen / stop + 1e-3f) + 1) * stop : pen;
    }
    // Spacing is added once for each cluster, and not after glyphs without width.
    return pen + glyph.advance + (glyph.startsCluster && glyph.advance > 0 ? _style.letterSpacing : 0);
}

TextLine LineBreaker::trimmed(size_t begin, size_t end) const {
    while (end > begin && isSpace(_glyphs[end - 1])) --end;
    return {begin, end, widthOf(begin, end)};
}

float LineBreaker::widthOf(size_t begin, size_t end) const {
    float pen = 0;
    for (size_t i = begin; i < end; ++i) pen = penAfter(_glyphs[i], pen);
    // Takes off the spacing after the last letter: two glyphs of 0.5 with spacing of 0.1 bring the
    // pen to 1.2, for a width of 1.1.
    return pen > 0 ? pen - _style.letterSpacing : 0;
}

ShapedGlyph LineBreaker::ellipsis() const {
    return Fonts::current().shape(readMarkup("…", false), _style.font).at(0);
}

}  // namespace engine
