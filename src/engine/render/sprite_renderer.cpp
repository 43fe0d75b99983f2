/*
 * Draws a sprite over its local bounds, either as one rectangle or in slices whose border keeps
 * its proportions.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/quad_batch.h"
#include "engine/scene/transform.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    if (_size) return *_size;
    return _sprite ? _sprite.size() : Vector2(0);
}

Bounds SpriteRenderer::localBounds() const {
    // Size 4 by 2 with pivot (0.5, 0) spans (-2, 0) to (2, 2).
    return {Vector3(-_pivot * size(), 0), Vector3((1.f - _pivot) * size(), 0)};
}

void SpriteRenderer::draw(QuadBatch& batch) const {
    if (!_sprite) return;
    const Bounds local = localBounds();
    if (!_sprite.isSliced()) return batch.drawSprite(_sprite, Rect::between(local.min, local.max), _color);

    // What the two scales differ by moves from the transform into the rectangle.
    Matrix4 matrix = transform().localToWorld();
    const Vector2 scale(glm::length(matrix[0]), glm::length(matrix[1]));
    const float smaller = std::min(scale.x, scale.y);
    // The smaller scale is a divisor below, so a flattened object draws nothing.
    if (!(smaller > 0)) return;
    // Scales 6 and 2 give stretch 3 and 1: the matrix keeps 2 on both axes, and the rectangle
    // triples in x.
    const Vector2 stretch = scale / smaller;
    matrix[0] /= stretch.x;
    matrix[1] /= stretch.y;
    batch.setTransform(matrix);
    batch.drawSliced(_sprite, Rect::between(Vector2(local.min) * stretch, Vector2(local.max) * stretch), _color);
}

}  // namespace engine
