/*
 * Draws a texture by fitting either the area it covers or the part of it that is used.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/quad_batch.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace engine {

void RawImage::draw(QuadBatch& batch, Color color) const {
    const Rect& area = rect().rect();
    if (!_texture || area.width <= 0 || area.height <= 0) return;

    const Vector2 size(_texture->width(), _texture->height());
    switch (_fit) {
        case TextureFit::Stretch: return batch.drawTexture(*_texture, area, color);
        case TextureFit::Contain: return batch.drawTexture(*_texture, fitInside(area, size), color);
        case TextureFit::Cover:
            // The fit is made in texture units: an area of 200 by 100 over a 100 by 100 texture
            // gives (2, 1), which fits the unit square as 1 by 0.5.
            return batch.drawTexture(*_texture, area, color, fitInside({0, 0, 1, 1}, area.size() / size));
        case TextureFit::Backdrop: return batch.drawBackdrop(*_texture, area, color);
    }
}

}  // namespace engine
