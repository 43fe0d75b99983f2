#pragma once

#include <vector>

#include "engine/text/fonts.h"

namespace engine {

/// A range of glyphs.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    bool splitsWord = false;
    bool endsInEllipsis = false;
};

/// Shapes a text once, and then breaks it into lines for any width, where Unicode's rules allow (`core::lineBreaksOf`).
/// Everything is measured in ems.
class LineBreaker {
public:
    LineBreaker(std::string_view text, const TextStyle& style);

    /// At least one. Spaces at which a line is wrapped belong to no line.
    std::vector<TextLine> lines(float width) const;
    /// As much of the line's paragraph, from the line's start, as fits with an ellipsis after it.
    TextLine withEllipsis(const TextLine& line, float width) const;
    /// Adds the line's inked glyphs, at `size` units to the em.
    void place(const TextLine& line, Vector2 baselineStart, float size, std::vector<PlacedGlyph>& placed) const;

private:
    TextLine lineFrom(size_t begin, float width) const;
    /// Where the next glyph starts, when this one starts at `pen`.
    float penAfter(const ShapedGlyph& glyph, float pen) const;
    /// Without the spaces at its end.
    TextLine trimmed(size_t begin, size_t end) const;
    float widthOf(size_t begin, size_t end) const;
    ShapedGlyph ellipsis() const;
    bool breaksBefore(const ShapedGlyph& glyph) const { return _breaks[glyph.cluster]; }

    TextStyle _style;
    std::vector<ShapedGlyph> _glyphs;
    std::vector<bool> _breaks;  ///< By character.
};

}  // namespace engine
