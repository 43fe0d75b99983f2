/*
 * Turns coloured text into positioned glyphs with HarfBuzz, and glyphs into coverage bitmaps with
 * FreeType. `shape` cuts the text into runs that share a face and reports lengths in ems, so its
 * result holds for any size; `rasterise` takes the pixel size. A glyph's id carries the index of
 * its face, which leads `rasterise` back to the same font file. Both methods change shared state,
 * the one buffer and the size set on a face, so calls must not overlap.
 */
#include "engine/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/errors.h"
#include "engine/storage/resources.h"

namespace engine {

namespace {

/// In the order of `Font`, and then the fallback.
constexpr std::array FACE_FILES{"fonts/Inter-Light.otf",    "fonts/Inter-Regular.otf", "fonts/Inter-Medium.otf",
                                "fonts/Inter-SemiBold.otf", "fonts/Inter-Bold.otf",    "fonts/DejaVuSans.ttf"};
constexpr int FALLBACK = FACE_FILES.size() - 1;

// The destroy function is part of the deleter's type, so the pointer needs no room for it.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

// FreeType's 26.6 fixed point has 64 units to the pixel: 12.25 pixels become 784.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

// One font file opened by both libraries: FreeType for outlines, HarfBuzz for shaping. Both take
// face 0 of the file, so a glyph index from the shaper is valid for the outlines.
class Fonts::Face {
public:
    Face(FT_Library library, const std::string& name) {
        const auto file = resources().locate(name);
        FT_Face outlines = nullptr;
        if (!file || FT_New_Face(library, file->c_str(), 0, &outlines) != 0)
            throw core::IoError("Unable to read the font " + name);
        _outlines.reset(outlines);

        // HarfBuzz counts references, so the font keeps the blob and the face alive after these
        // two owners let go.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file->c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        _shaper.reset(hb_font_create(tables.get()));
    }

    FT_Face outlines() const { return _outlines.get(); }
    hb_font_t* shaper() const { return _shaper.get(); }
    // The shaper's scale is left at its default, the font's own units: 1024 in a font of 2048
    // units to the em is 0.5.
    float toEms(hb_position_t length) const {
        return static_cast<float>(length) / static_cast<float>(_outlines->units_per_EM);
    }

    bool has(char32_t character) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(shaper(), character, &glyph) != 0;
    }

    void setPixelSize(float size) {
        // At 72 dots per inch a point is a pixel, so the size can be given in pixels. A width of 0
        // means the same as the height.
        if (size != _pixelSize) FT_Set_Char_Size(outlines(), 0, toFixed(size), 72, 72);
        _pixelSize = size;
    }

private:
    Owned<FT_FaceRec, FT_Done_Face> _outlines;
    Owned<hb_font_t, hb_font_destroy> _shaper;
    float _pixelSize = 0;
};

// Members are destroyed in reverse order, so the faces go before the library. FreeType's library
// must outlive them.
struct Fonts::State {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    std::array<std::optional<Face>, FACE_FILES.size()> faces;
};

Fonts::Fonts() : _state(std::make_unique<State>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw core::InvalidOperationError("Unable to start the font rasteriser");
    _state->library.reset(library);
}

Fonts::~Fonts() = default;

// Opens the file on the first request for the index. If that throws, the slot stays empty and the
// next call tries again.
Fonts::Face& Fonts::face(int index) {
    auto& slot = _state->faces.at(index);
    return slot ? *slot : slot.emplace(_state->library.get(), FACE_FILES.at(index));
}

// The fallback is used only for a character that it has and the wanted face lacks. If both lack
// it, the wanted face shows its own missing glyph. The fallback's file is not opened before some
// character is missing.
int Fonts::faceFor(char32_t character, Font font) {
    const int own = static_cast<int>(font);
    return face(own).has(character) || !face(FALLBACK).has(character) ? own : FALLBACK;
}

std::vector<ShapedGlyph> Fonts::shape(const ColoredText& text, Font font) {
    std::vector<hb_codepoint_t> codes(text.characters.begin(), text.characters.end());
    // Only the codes for the shaper change. `text.characters` keeps the tabs and line feeds, which
    // the line breaker looks for.
    std::replace_if(codes.begin(), codes.end(), isControl, U' ');
    const int length = static_cast<int>(codes.size());

    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(codes.size());
    hb_buffer_t* buffer = _state->buffer.get();
    for (int start = 0, end = 0; start < length; start = end) {
        // Extends the run while the face stays the same. If only the character at 2 of 5 needs the
        // fallback, the runs are 0 to 2, 2 to 3 and 3 to 5, ends excluded.
        const int faceIndex = faceFor(codes[start], font);
        while (end < length && faceFor(codes[end], font) == faceIndex) ++end;

        const Face& runFace = face(faceIndex);
        hb_buffer_clear_contents(buffer);
        // The whole text is passed with the run's range, so the shaper sees the neighbouring
        // characters, and clusters count from the start of the text rather than of the run.
        hb_buffer_add_codepoints(buffer, codes.data(), length, start, end - start);
        // Set for every run, because clearing the buffer also resets its direction and script.
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
        hb_shape(runFace.shaper(), buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned i = 0; i < count; ++i) {
            // A ligature has the cluster of its first character, so it takes that one's character
            // and colour.
            const char32_t character = text.characters[infos[i].cluster];
            glyphs.push_back({
                .id = {static_cast<std::uint16_t>(faceIndex), static_cast<std::uint16_t>(infos[i].codepoint)},
                .character = character,
                .cluster = infos[i].cluster,
                .startsCluster = i == 0 || infos[i].cluster != infos[i - 1].cluster,
                .advance = isControl(character) && character != U'\t' ? 0 : runFace.toEms(places[i].x_advance),
                .offset = {runFace.toEms(places[i].x_offset), runFace.toEms(places[i].y_offset)},
                .color = text.colors[infos[i].cluster],
            });
        }
    }
    return glyphs;
}

GlyphImage Fonts::rasterise(GlyphId glyph, float pixelSize, float shift, bool hinted) {
    Face& source = face(glyph.face);
    source.setPixelSize(pixelSize);
    // Embedded bitmaps are refused because the shift below needs an outline.
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    if (FT_Load_Glyph(source.outlines(), glyph.index, flags) != 0) return {};

    FT_GlyphSlot slot = source.outlines()->glyph;
    // Shifted before rendering, so that the fraction shows in the coverage: 0.25 pixels are 16
    // units.
    FT_Outline_Translate(&slot->outline, toFixed(shift), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0 || slot->bitmap.rows == 0)
        return {};

    Bitmap coverage(static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), 1);
    // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one at a
    // time.
    const unsigned char* row = slot->bitmap.buffer;
    for (int y = 0; y < coverage.height(); ++y, row += slot->bitmap.pitch)
        std::copy_n(row, coverage.width(), coverage.row(y).begin());
    // `bitmap_top` is the height of the top edge above the baseline: a top of 9 with 12 rows puts
    // the bottom at -3.
    const int bottom = slot->bitmap_top - coverage.height();
    return {std::move(coverage), slot->bitmap_left, bottom};
}

}  // namespace engine
