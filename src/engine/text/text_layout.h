#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/color.h"
#include "engine/geometry/shapes.h"
#include "engine/text/text_style.h"

namespace engine {

/// What becomes of text that does not fit its box. The first line is always kept.
enum class TextOverflow {
    Overflow,
    Truncate,  ///< Lines below the box are dropped.
    Ellipsis,  ///< The same, and a line that is too wide or is the last before dropped ones ends in "…".
};

/// The largest whole size within these limits at which the text fits; the smallest when none does.
struct BestFit {
    float minSize = 10;
    float maxSize = 40;

    bool operator==(const BestFit&) const = default;
};

/// Where a text goes. An empty rectangle, without wrapping, anchors it on a point.
struct TextBox {
    Rect rect;
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = false;  ///< After spaces and hyphens, and inside a word that is wider than the box.
    TextOverflow overflow = TextOverflow::Overflow;
    std::optional<BestFit> bestFit;
    std::optional<TextAlignment> alignment;  ///< Of the lines among themselves; as the anchor without one.

    bool operator==(const TextBox&) const = default;
};

/// A glyph of one of the packaged faces.
struct GlyphId {
    std::uint16_t face = 0;
    std::uint16_t index = 0;
};

struct PlacedGlyph {
    GlyphId id;
    Vector2 position{0};         ///< Of its origin on the baseline.
    std::optional<Color> color;  ///< From markup.
};

/// A text shaped, broken into lines and placed, ready for `QuadBatch::drawText`. Its measures are proportional to the
/// size, whatever the pixels it ends up on. Needs an engine, for the fonts, but no graphics context; main thread only.
class TextLayout {
public:
    TextLayout() = default;
    /// Invalid UTF-8 shows as replacement characters.
    TextLayout(std::string_view text, const TextStyle& style, const TextBox& box = {});

    /// The ones that leave ink.
    const std::vector<PlacedGlyph>& glyphs() const { return _glyphs; }
    /// Around the lines, which are as high as the font and as wide as their advances, spaces at the end included.
    const Rect& bounds() const { return _bounds; }
    /// The style's, or the best fit.
    float fontSize() const { return _fontSize; }
    int lineCount() const { return _lineCount; }
    /// Whether the overflow rule left something out.
    bool isCut() const { return _cut; }

private:
    std::vector<PlacedGlyph> _glyphs;
    Rect _bounds;
    float _fontSize = 0;
    int _lineCount = 0;
    bool _cut = false;
};

/// The size that holds the whole text, wrapped at that width. An empty text is one line high.
Vector2 preferredSize(std::string_view text, const TextStyle& style,
                      float wrapWidth = std::numeric_limits<float>::infinity());

/// The text as it reads in that style: without its markup, if the style has any.
std::string plainText(std::string_view text, const TextStyle& style);

}  // namespace engine
