/*
 * Sets text with HarfBuzz and turns its glyphs into polylines. `set` shapes a line and has each
 * glyph drawn through the callbacks of penStrokes, which reach the line's outlines through the Pen
 * passed as their data. `write` then scales, aligns and flips the result. The font no longer
 * changes after the constructor, and each call has a buffer, strokes and pen of its own.
 */
#include "bake/fleet/typeface.h"

#include <glm/common.hpp>
#include <hb.h>

#include <algorithm>

#include "core/errors.h"

namespace bake::fleet {

namespace {

constexpr int unitsPerEm = 4096;
// In ems; `write` puts half of it above the anchor and half below.
constexpr float capitalHeight = 0.727f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Gathers the outlines of glyphs, in ems.
struct Pen {
    Shape& outlines;
    // Where the current glyph begins, in ems; `set` moves it before each glyph is drawn.
    Point origin{};

    Point at(float x, float y) const { return origin + Point(x, y) / float{unitsPerEm}; }

    // Evaluates the cubic by repeated mixing, after de Casteljau. It starts from the outline's
    // last point, which is already stored, so only the six points after it are added, the last of
    // them at `end`.
    void curveTo(Point first, Point second, Point end) {
        constexpr int steps = 6;
        const Point start = outlines.back().back();
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const Point middle = glm::mix(first, second, t);
            outlines.back().push_back(glm::mix(glm::mix(glm::mix(start, first, t), middle, t),
                                               glm::mix(middle, glm::mix(second, end, t), t), t));
        }
    }
};

void moveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    auto& pen = *static_cast<Pen*>(data);
    // Each contour begins a polyline of its own; lineTo and curveTo continue the last one and need
    // its first point to exist.
    pen.outlines.push_back({pen.at(x, y)});
}

void lineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    auto& pen = *static_cast<Pen*>(data);
    pen.outlines.back().push_back(pen.at(x, y));
}

void cubicTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x, float y,
             void*) {
    auto& pen = *static_cast<Pen*>(data);
    pen.curveTo(pen.at(x1, y1), pen.at(x2, y2), pen.at(x, y));
}

// There is no callback for quadratic curves, which HarfBuzz then passes on as cubic ones.
Owned<hb_draw_funcs_t> penStrokes() {
    Owned<hb_draw_funcs_t> strokes(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(strokes.get(), moveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(strokes.get(), lineTo, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(strokes.get(), cubicTo, nullptr, nullptr);
    return strokes;
}

}  // namespace

Typeface::Typeface(const std::string& path) {
    const Owned<hb_blob_t> file(hb_blob_create_from_file_or_fail(path.c_str()), hb_blob_destroy);
    if (!file) throw core::IoError("Cannot read the font " + path);
    // The font keeps a reference to the face, and the face to the blob, so both local owners may
    // let go at the end of the constructor.
    const Owned<hb_face_t> face(hb_face_create(file.get(), 0), hb_face_destroy);
    _font = {hb_font_create(face.get()), hb_font_destroy};
    // Makes HarfBuzz report positions and outlines in 4096ths of an em, which is why they are
    // divided by unitsPerEm later. It has to come before the font is made immutable, as setters
    // have no effect after that.
    hb_font_set_scale(_font.get(), unitsPerEm, unitsPerEm);
    hb_font_make_immutable(_font.get());
    // HarfBuzz loads its tables on first use, behind atomics that the thread sanitizer cannot see.
    set("KAV", 0);
}

Shape Typeface::write(std::string_view text, Point anchor, const Lettering& lettering) const {
    Line line = set(text, lettering.spacing);
    const float size = std::min(lettering.size, lettering.maxWidth / line.width);
    const float left = lettering.align == Align::left ? 0 : line.width / 2;
    for (Polyline& outline : line.outlines)
        for (Point& point : outline) point = anchor + Point(point.x - left, capitalHeight / 2 - point.y) * size;
    return std::move(line.outlines);
}

Typeface::Line Typeface::set(std::string_view text, float spacing) const {
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(_font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto strokes = penStrokes();
    Line line;
    Pen pen{line.outlines};
    for (unsigned i = 0; i < count; ++i) {
        // Added before each glyph but the first, so that no space trails the last one and shifts a
        // centred text.
        if (i > 0) line.width += spacing;
        pen.origin = Point(line.width, 0) + Point(positions[i].x_offset, positions[i].y_offset) / float{unitsPerEm};
        hb_font_get_glyph_shape(_font.get(), glyphs[i].codepoint, strokes.get(), &pen);
        line.width += static_cast<float>(positions[i].x_advance) / unitsPerEm;
    }
    return line;
}

}  // namespace bake::fleet
