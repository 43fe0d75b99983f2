#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/image/bitmap.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"

namespace engine {

/// Measured in ems.
struct ShapedGlyph {
    GlyphId id;
    char32_t character = 0;     ///< The first of those it stands for.
    size_t cluster = 0;         ///< The place of that character in the text.
    bool startsCluster = true;  ///< A line may not be broken or cut before a glyph that does not.
    float advance = 0;
    Vector2 offset{0};
    std::optional<Color> color;
};

struct GlyphImage {
    Bitmap coverage;  ///< Empty for a glyph without ink.
    int left = 0;     ///< Of the lower left corner from the origin, in pixels.
    int bottom = 0;
};

/// The packaged faces, each read on first use: shaping and rasterising.
class Fonts final : public System {
public:
    static constexpr float ASCENT = 0.969f;
    static constexpr float LINE_HEIGHT = 1.21f;

    Fonts();
    ~Fonts() override;

    static Fonts& current() { return Engine::current().system<Fonts>(); }

    /// Left to right. Every control character gets the glyph of a space, and only a tab has its width.
    std::vector<ShapedGlyph> shape(const ColoredText& text, Font font);

    /// `shift` moves the outline right by a fraction of a pixel. Hinting fits it to the pixel rows, never the columns.
    GlyphImage rasterise(GlyphId glyph, float pixelSize, float shift, bool hinted);

private:
    class Face;
    struct State;

    Face& face(int index);
    int faceFor(char32_t character, Font font);

    std::unique_ptr<State> _state;
};

}  // namespace engine
