#include "engine/ui/image.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/render/quad_batch.h"
#include "engine/ui/anchoring.h"

namespace engine {

Image::Image(Values values)
    : Graphic(values.color, values.raycastTarget),
      _sprite(std::move(values.sprite)),
      _preserveAspect(values.preserveAspect),
      _outline(values.outline) {}

void Image::setSprite(Sprite sprite) {
    const Vector2 before = wantedSize();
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
        batch.fill(area, color);
}

void Image::drawOutline(QuadBatch& batch, Color color) const {
    const Rect& area = rect().rect();
    const Vector2 scale = glm::abs(Vector2(transform().worldScale()));
    if (scale.x == 0 || scale.y == 0) return;

    // A whole number of pixels, so that the four sides come out alike and meet without gap or overlap.
    const Vector2 side = glm::max(glm::round(_outline * scale), 1.f) / scale;
    const Vector2 inner = area.size() - 2.f * side;
    if (inner.x <= 0 || inner.y <= 0) return batch.fill(area, color);

    batch.fill({area.x, area.y, area.width, side.y}, color);
    batch.fill({area.x, area.max().y - side.y, area.width, side.y}, color);
    batch.fill({area.x, area.y + side.y, side.x, inner.y}, color);
    batch.fill({area.max().x - side.x, area.y + side.y, side.x, inner.y}, color);
}

Rect fitInside(const Rect& room, Vector2 size) {
    const Vector2 half = size * (std::min(room.width / size.x, room.height / size.y) / 2);
    return Rect::between(room.center() - half, room.center() + half);
}

}  // namespace engine
