#pragma once

#include <optional>

#include "engine/geometry/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

struct SpriteRendererValues {
    Sprite _sprite;
    Color _color = WHITE;
    std::optional<Vector2> _size;  ///< In units; the sprite's own without one.
    Vector2 _pivot{0.5f};          ///< The fraction of the sprite that lies at the object's origin.
    std::shared_ptr<Material> _material;
    int _sortingOrder = 0;
};

/// Draws a tinted sprite. The border of a sliced one follows the smaller of the object's two scales, so that scaling
/// one axis stretches only its middle.
class SpriteRenderer final : public QuadRenderer, private SpriteRendererValues {
public:
    using Values = SpriteRendererValues;
    explicit SpriteRenderer(Values values = {})
        : QuadRenderer(std::move(values._material), values._sortingOrder), SpriteRendererValues(std::move(values)) {}

    const Sprite& sprite() const { return _sprite; }
    void setSprite(Sprite sprite) { change(_sprite, std::move(sprite)); }
    Color color() const { return _color; }
    void setColor(Color color) { change(_color, color); }
    /// Before the object's scale.
    Vector2 size() const;

    Bounds localBounds() const override;
    void draw(QuadBatch& batch) const override;
};

}  // namespace engine
