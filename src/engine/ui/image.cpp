/*
 * Draws a sprite whole or sliced, or without one a solid area or a frame, and tells the layout
 * which size suits it. Thin areas and frames are first rounded to whole pixels through the world
 * scale, so that equal lines look equally thick.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/quad_batch.h"
#include "engine/ui/anchoring.h"

namespace engine {

namespace {

constexpr float THICKEST_LINE = 2;

/// The nearest thickness that is a whole number of pixels, and so the same number wherever it lies.
/// What is thinner than half a pixel is left to fade.
float inWholePixels(float thickness, float scale) {
    // A thickness of 1 at scale 1.5 is 1.5 pixels, rounded to 2, and comes back as 1.33. At scale
    // 0 nothing is divided.
    const float pixels = std::round(thickness * std::abs(scale));
    return pixels >= 1 ? pixels / std::abs(scale) : thickness;
}

}  // namespace

Image::Image(Values values)
    : Graphic(values.color, values.raycastTarget),
      _sprite(std::move(values.sprite)),
      _preserveAspect(values.preserveAspect),
      _outline(values.outline) {}

void Image::setSprite(Sprite sprite) {
    const Vector2 before = wantedSize();
    // The order matters: the first call stores the sprite that the second `wantedSize` measures. A
    // sprite of the same size costs a redraw but no layout.
    if (setAndRedraw(_sprite, std::move(sprite)) && wantedSize() != before) setDirty();
}

void Image::setNativeSize() const {
    if (!_sprite) return;
    rect().setSize(Axis::Horizontal, _sprite.size().x);
    rect().setSize(Axis::Vertical, _sprite.size().y);
}

Vector2 Image::wantedSize() const {
    const SpriteBorder& border = _sprite.border();
    if (_sprite && !_sprite.isSliced()) return _sprite.size();
    return {border.left + border.right, border.bottom + border.top};
}

LayoutSizes Image::sizes(Axis axis) const {
    return {.preferred = wantedSize()[indexOf(axis)]};
}

void Image::draw(QuadBatch& batch, Color color) const {
    const Rect& area = rect().rect();
    if (area.width <= 0 || area.height <= 0) return;

    if (_sprite.isSliced())
        batch.drawSliced(_sprite, area, color);
    else if (_sprite)
        batch.drawSprite(_sprite, _preserveAspect ? fitInside(area, _sprite.size()) : area, color);
    else if (_outline > 0)
        drawOutline(batch, color);
    else
        batch.fill(solidArea(), color);
}

Rect Image::solidArea() const {
    Vector2 size = rect().size();
    // Each side is judged alone: a divider of 300 by 1 has only its height rounded.
    for (int i = 0; i < 2; ++i)
        if (size[i] <= THICKEST_LINE) size[i] = inWholePixels(size[i], transform().worldScale()[i]);
    // The pivot is the origin, so a width of 10 with its pivot at 0.25 runs from -2.5 to 7.5.
    return Rect::between(-size * rect().pivot(), size * (1.f - rect().pivot()));
}

void Image::drawOutline(QuadBatch& batch, Color color) const {
    const Rect& area = rect().rect();
    const Vector3 scale = transform().worldScale();
    const Vector2 side(inWholePixels(_outline, scale.x), inWholePixels(_outline, scale.y));
    const Vector2 inner = area.size() - 2.f * side;
    // Opposite sides meet or overlap, as with an outline of 5 on a height of 10, so the frame is
    // the whole area.
    if (inner.x <= 0 || inner.y <= 0) return batch.fill(area, color);

    batch.fill({area.x, area.y, area.width, side.y}, color);
    batch.fill({area.x, area.max().y - side.y, area.width, side.y}, color);
    // The upright sides fit between the other two; corners drawn twice would show in a translucent
    // colour.
    batch.fill({area.x, area.y + side.y, side.x, inner.y}, color);
    batch.fill({area.max().x - side.x, area.y + side.y, side.x, inner.y}, color);
}

Rect fitInside(const Rect& room, Vector2 size) {
    // The tighter side decides: 50 by 50 in a room of 200 by 100 is scaled by 2, to 100 by 100.
    // Neither side of `size` may be zero.
    const Vector2 half = size * (std::min(room.width / size.x, room.height / size.y) / 2);
    return Rect::between(room.center() - half, room.center() + half);
}

}  // namespace engine
