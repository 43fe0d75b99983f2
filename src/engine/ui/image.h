#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

struct ImageValues {
    Sprite sprite;  ///< Stretched over the rectangle, or sliced if it has a border. Without one, a solid fill.
    Color color = WHITE;
    bool preserveAspect = false;  ///< An unsliced sprite is centred in the rectangle, undistorted.
    float outline = 0;            ///< Without a sprite: only a frame this thick is drawn, just inside the rectangle.
    bool raycastTarget = true;
};

/// A tinted sprite, a solid rectangle or its frame. In a layout it prefers the sprite's size, or that of its border.
class Image final : public Graphic, public LayoutSource {
public:
    using Values = ImageValues;
    explicit Image(Values values = {});

    const Sprite& sprite() const { return _sprite; }
    void setSprite(Sprite sprite);
    /// Gives the rectangle the sprite's own size, if there is a sprite.
    void setNativeSize() const;

    LayoutSizes sizes(Axis axis) const override;
    void draw(QuadBatch& batch, Color color) const override;

private:
    Vector2 wantedSize() const;
    Rect solidArea() const;
    void drawOutline(QuadBatch& batch, Color color) const;

    Sprite _sprite;
    bool _preserveAspect;
    float _outline;
};

/// The largest rectangle with the proportions of `size` in the middle of `room`.
Rect fitInside(const Rect& room, Vector2 size);

}  // namespace engine
