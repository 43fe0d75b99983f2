/*
 * Turns rectangles, sprites and text in the plane of a transform into patches measured in pixels,
 * and queues them in a stream that is drawn with the atlas at a flush. `beginView` sets the matrix
 * from which `setTransform` and `setClip` work, so it comes first. Each drawing method cuts its
 * patch from the current plane, drops it if nothing would show, and then asks the atlas for
 * texels. A full atlas, a texture of its own or a new depth test flushes the queue early, which
 * keeps the drawing order.
 */
#include "engine/render/quad_batch.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/quads/atlas.h"
#include "engine/render/quads/quad_stream.h"
#include "engine/render/quads/size_watcher.h"

namespace engine {

namespace {

/// In pixels; anything smaller is not drawn.
constexpr float SMALLEST = 0.05f;
// In pixels per em; smaller text is skipped.
constexpr float SMALLEST_TEXT = 1;

// A negative margin shrinks the rectangle, which `drawSprite` uses for magnified pictures.
Rect grown(const Rect& rect, Vector2 margin) {
    return Rect::between(rect.min() - margin, rect.max() + margin);
}

/// One of the three slices along an axis of a sliced sprite.
struct Slice {
    float start;  ///< In fractions of the whole.
    float length;
    float firstTexel;
    float texelCount;
};

/// The borders are in the sprite's units, of which it has `units`; `scale` turns them into pixels.
std::array<Slice, 3> slice(float low, float high, float units, float scale, float pixels, float texels) {
    // Borders of 10 in a sprite of 40 units, at scale 2 over 200 pixels with 80 texels, show as 20
    // pixels or 0.1 each. The middle then spans 0.1 to 0.9 and takes 39 texels from 20.5 on.
    const Vector2 borders(low, high);
    Vector2 shown = snapped(borders * scale);
    // Borders that do not fit shrink in proportion: 20 and 20 over 30 pixels become 15 and 15, and
    // the middle vanishes.
    if (shown.x + shown.y > pixels) shown *= pixels / (shown.x + shown.y);
    shown /= pixels;

    // With one texel to a pixel, the borders are cut at the same snapped widths as on the screen,
    // so their texels fall exactly on pixels.
    const bool oneToOne = texels == snapped(Vector2(units * scale)).x;
    const Vector2 source = oneToOne ? snapped(borders * scale) : borders * texels / units;
    // The middle is stretched, so it must keep half a texel away from its neighbours.
    const float middle = texels - source.x - source.y;
    // A middle narrower than one texel is sampled at its centre alone.
    const float inset = std::min(0.5f, middle / 2);
    return {{{0, shown.x, 0, source.x},
             {shown.x, 1 - shown.x - shown.y, source.x + inset, middle - 2 * inset},
             {1 - shown.y, shown.y, texels - source.y, source.y}}};
}

}  // namespace

struct QuadBatch::State {
    // The atlas calls back before it empties itself, because queued quads still point at its old
    // entries.
    explicit State(Device& given) : device(given), stream(given), atlas(given, [this] { flush(); }) {}

    void flush() { stream.draw(atlas, depthTest); }

    bool shows(const Patch& patch, Color color) const {
        const Vector2 size = patch.size();
        // The extra pixel allows for snapping and smoothing, which can move edges outwards after
        // this test.
        return color.a > 0 && size.x > SMALLEST && size.y > SMALLEST && stream.reaches(grown(patch.bounds(), {1, 1}));
    }

    bool isChanging(Vector2 size) {
        const bool changing = sizes.isChanging(size);
        // Stays set until `beginView`, even if later things keep their size.
        provisional |= changing;
        return changing;
    }

    /// The sprite at about that many pixels, but at no more than it has.
    Rect texelsOf(const Sprite& sprite, Vector2 pixels, bool changing) {
        const Bitmap& source = sprite.picture().premultiplied;
        // The limit of 1022 texels plus the margin of one on each side just fits the atlas at its
        // first side of 1024.
        const Vector2 most = glm::min(Vector2(source.width(), source.height()), float{Atlas::LARGEST_SPRITE});
        // Stock sizes let a growing sprite reuse entries instead of adding a new one for every
        // size it passes through.
        if (changing) pixels = {stockSize(pixels.x), stockSize(pixels.y)};
        const glm::ivec2 size(glm::clamp(snapped(pixels), Vector2(1), most));
        return atlas.sprite(sprite.picture(), size.x, size.y);
    }

    // `toUv` divides by the present width of the atlas, so the texels must be used before the next
    // lookup, which may empty or enlarge it.
    void add(const Patch& patch, const Rect& texels, Color color) { stream.add(patch, atlas.toUv(texels), color); }

    /// With half a texel of the transparent margin, which smooths edges that lie between pixels.
    void addSmoothly(const Patch& patch, const Rect& texels, Color color) {
        // Patch and texels grow by the same share, so the scale stays as it was: for 10 texels the
        // patch runs from -0.05 to 1.05.
        add(patch.part(grown({0, 0, 1, 1}, 0.5f / texels.size())), grown(texels, Vector2(0.5f)), color);
    }

    void drawAlone(const Texture& texture, const Patch& patch, const Rect& uv, Color color) {
        // What is queued lies beneath this quad and uses the atlas, so it is drawn first.
        flush();
        stream.add(patch, uv, color);
        stream.draw(texture, depthTest);
    }

    void addHinted(GlyphId id, Vector2 origin, float pixelSize, Color color) {
        // Rounding comes before the split into pixel and phase, so it can carry over: 10.3 becomes
        // pixel 10 with phase 1, and 10.9 becomes pixel 11 with phase 0. The phase thus never
        // reaches `UNHINTED`.
        const float x = std::round(origin.x * Atlas::PHASES) / Atlas::PHASES;
        const Atlas::Entry entry = atlas.glyph(id, pixelSize, static_cast<int>((x - std::floor(x)) * Atlas::PHASES));
        const Vector2 corner = Vector2(std::floor(x), snapped(origin).y) + entry.offset;
        add({corner, {entry.texels.width, 0}, {0, entry.texels.height}}, entry.texels, color);
    }

    void addScaled(const PlacedGlyph& glyph, float fontSize, float pixelSize, Color color) {
        const Atlas::Entry entry = atlas.glyph(glyph.id, pixelSize, Atlas::UNHINTED);
        // A glyph without ink has no size, by which `addSmoothly` would divide.
        if (entry.texels.width == 0) return;
        // The size of a texel in the plane's units: a font size of 2 rasterised at 32 pixels gives
        // 0.0625.
        const float texel = fontSize / pixelSize;
        const Vector2 corner = glyph.position + entry.offset * texel;
        addSmoothly(plane.part(Rect::between(corner, corner + entry.texels.size() * texel)), entry.texels, color);
    }

    Device& device;
    QuadStream stream;
    Atlas atlas;
    SizeWatcher sizes;
    Matrix4 worldToClip{1};
    Patch plane;  ///< The unit square of the transform.
    bool depthTest = false;
    bool provisional = false;
};

QuadBatch::QuadBatch(Device& device) : _state(std::make_unique<State>(device)) {}

// Defined here, where `State` is complete, as `unique_ptr` needs for deleting it.
QuadBatch::~QuadBatch() = default;

void QuadBatch::setTransform(const Matrix4& localToWorld) {
    const Matrix4 toClip = _state->worldToClip * localToWorld;
    _state->plane = Patch::ofPlane(toClip, _state->device.viewport().size());
    // The transform's origin gives one depth for everything drawn in the plane. Where w is not
    // positive the division would be meaningless, so the depth is 0.
    _state->stream.setDepth(toClip[3].w > 0 ? toClip[3].z / toClip[3].w : 0);
}

void QuadBatch::setClip(const std::optional<Rect>& world) {
    const Vector2 whole = _state->device.viewport().size();
    const Rect pixels =
        world ? Patch::ofPlane(_state->worldToClip, whole).part(*world).bounds() : Rect::between(Vector2(0), whole);
    // Taking bounds could turn a negative size into a real area, so an empty rectangle is caught
    // here and clips everything away.
    const bool empty = world && !(world->width > 0 && world->height > 0);
    const Vector2 corner = glm::max(snapped(pixels.min()), 0.f);
    _state->stream.setClip(Rect::between(corner, empty ? corner : glm::min(snapped(pixels.max()), whole)));
}

void QuadBatch::fill(const Rect& rect, Color color) {
    const Patch patch = _state->plane.part(rect);
    if (!_state->shows(patch, color)) return;
    // What shrinks to nothing fades as it goes, since it cannot get thinner than a pixel.
    color.a *= clamp01(2 * std::min(patch.size().x, patch.size().y));
    // The fade leaves a fill 0.2 pixels thick with 0.4 of its alpha, and one of half a pixel or
    // more with all of it.
    _state->add(patch.withSnappedEdges(), _state->atlas.white(), color);
}

void QuadBatch::drawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    const Patch patch = _state->plane.part(rect);
    if (!sprite || !_state->shows(patch, color)) return;
    const bool changing = _state->isChanging(patch.size());
    const Rect texels = _state->texelsOf(sprite, patch.size(), changing);

    // Is 1 on each axis where the patch is at least a texel larger than the picture. There half a
    // texel is cut from both ends, so that stretching does not blend in the transparent margin.
    const Vector2 magnified = glm::step(texels.size() + 1.f, patch.size());
    if (magnified != Vector2(0))
        _state->add(patch.withSnappedSize(), grown(texels, magnified * -0.5f), color);
    else if (changing || !patch.isAligned())
        _state->addSmoothly(patch, texels, color);
    else
        _state->add(patch.withSnappedSize(), texels, color);
}

void QuadBatch::drawSliced(const Sprite& sprite, const Rect& rect, Color color, bool fillCenter) {
    if (!sprite || !_state->shows(_state->plane.part(rect), color)) return;
    const Patch patch = _state->plane.part(rect).withSnappedEdges();
    const Vector2 scale = _state->plane.size();
    const Vector2 units = sprite.size();
    // The picture is made for the sprite's own size, not the rectangle's, so a panel that is
    // resized at a constant scale keeps using the same one.
    const Rect texels = _state->texelsOf(sprite, units * scale, _state->isChanging(units * scale));

    const SpriteBorder& border = sprite.border();
    const auto columns = slice(border.left, border.right, units.x, scale.x, patch.size().x, texels.width);
    const auto rows = slice(border.bottom, border.top, units.y, scale.y, patch.size().y, texels.height);
    for (const Slice& row : rows)
        for (const Slice& column : columns) {
            // Compares addresses, so the loops must go by reference.
            const bool isCenter = &row == &rows[1] && &column == &columns[1];
            if (row.length <= 0 || column.length <= 0 || (isCenter && !fillCenter)) continue;
            _state->add(patch.part({column.start, row.start, column.length, row.length}),
                        {texels.x + column.firstTexel, texels.y + row.firstTexel, column.texelCount, row.texelCount},
                        color);
        }
}

void QuadBatch::drawTexture(const Texture& texture, const Rect& rect, Color color, const Rect& uv) {
    const Patch patch = _state->plane.part(rect);
    if (_state->shows(patch, color)) _state->drawAlone(texture, patch.withSnappedEdges(), uv, color);
}

void QuadBatch::drawBackdrop(const Texture& texture, const Rect& rect, Color color) {
    const Patch patch = _state->plane.part(rect);
    if (!_state->shows(patch, color)) return;
    // A tilted rectangle is replaced by its upright bounds, and the texture coordinates follow
    // from the pixels: 200 to 400 in a viewport 800 wide shows 0.25 to 0.5.
    const Rect area = patch.withSnappedEdges().bounds();
    const Vector2 whole = _state->device.viewport().size();
    _state->drawAlone(texture, {area.min(), {area.width, 0}, {0, area.height}},
                      Rect::between(area.min() / whole, area.max() / whole), color);
}

void QuadBatch::drawText(const TextLayout& text, Color color) {
    const Patch& plane = _state->plane;
    const Vector2 em = plane.size() * text.fontSize();
    const float pixelSize = std::max(em.x, em.y);
    // Glyphs can reach beyond the layout's bounds, so an em is added on each side before the test.
    const Patch area = plane.part(grown(text.bounds(), Vector2(text.fontSize())));
    if (text.glyphs().empty() || !(pixelSize >= SMALLEST_TEXT) || !_state->shows(area, color)) return;

    const bool changing = _state->isChanging(em);
    // Hinted glyphs are copied texel for pixel, which works only for upright, unmirrored text of
    // steady size and equal scale on both axes.
    const bool hinted = !changing && plane.isAligned() && plane.across.x > 0 && plane.upwards.y > 0 &&
                        std::abs(em.x - em.y) < 0.01f * pixelSize && pixelSize <= Atlas::LARGEST_GLYPH;
    // The atlas counts sizes in quarters of a pixel, so rounding here keeps the ratio in
    // `addScaled` true to the size rasterised.
    const float stock = std::min(std::round(stockSize(pixelSize) * 4) / 4, Atlas::LARGEST_GLYPH);
    // With its start on a whole pixel, a text looks the same wherever it moves.
    const Vector2 start = plane.pointAt(text.glyphs().front().position);
    // One shift serves all hinted glyphs, so the distances between them are kept.
    const Vector2 toWholePixel = snapped(start) - start;

    for (const PlacedGlyph& glyph : text.glyphs()) {
        const Vector2 origin = plane.pointAt(glyph.position);
        // Glyphs out of view are passed over before they take up room in the atlas.
        if (!_state->stream.reaches(grown(Rect::between(origin, origin), Vector2(2 * pixelSize)))) continue;
        const Color ink = glyph.color ? glyph.color->withAlpha(glyph.color->a * color.a) : color;
        if (hinted)
            _state->addHinted(glyph.id, origin + toWholePixel, pixelSize, ink);
        else
            _state->addScaled(glyph, text.fontSize(), stock, ink);
    }
}

void QuadBatch::beginFrame() {
    _state->sizes.beginFrame(Engine::current().frameCount());
}

void QuadBatch::beginView(const Matrix4& worldToClip) {
    // Set first, since `setClip` and `setTransform` both read it. Nothing is flushed here, so the
    // former view must have been flushed, or its queued quads would lose their depth test.
    _state->worldToClip = worldToClip;
    _state->depthTest = false;
    _state->provisional = false;
    setClip(std::nullopt);
    setTransform(Matrix4(1));
}

void QuadBatch::setDepthTest(bool test) {
    if (test == _state->depthTest) return;
    // A flush applies one setting to the whole queue, so quads queued under the old one are drawn
    // before it changes.
    flush();
    _state->depthTest = test;
}

void QuadBatch::makeAtlas() {
    _state->device.upload(_state->atlas, 0);
}

void QuadBatch::flush() {
    _state->flush();
}

bool QuadBatch::drewProvisionally() const {
    return _state->provisional;
}

}  // namespace engine
