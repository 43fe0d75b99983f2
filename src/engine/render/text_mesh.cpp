/*
 * Lays out the text when bounds or drawing first need it, and keeps that layout until a setter
 * changes its shape. A colour change leaves it in place.
 */
#include "engine/render/text_mesh.h"

#include "engine/render/quad_batch.h"
#include "engine/scene/transform.h"

namespace engine {

TextStyle TextMesh::style() const {
    const float size = _fontSize > 0 ? static_cast<float>(_fontSize) : TextStyle().size;
    // Font size 20 with character size 5 gives an em of 10 units; the bold style overrides the
    // chosen font.
    return {
        .font = _fontStyle == FontStyle::Bold ? Font::Bold : _font,
        .size = size * _characterSize / 10,
        .letterSpacing = _letterSpacing,
        .lineSpacing = _lineSpacing,
        .tabSize = _tabSize,
        .richText = _richText,
    };
}

Bounds TextMesh::localBounds() const {
    const Rect& bounds = layout().bounds();
    return {Vector3(bounds.min(), _offsetZ), Vector3(bounds.max(), _offsetZ)};
}

void TextMesh::draw(QuadBatch& batch) const {
    if (_spread <= 0) return batch.drawText(layout(), _color);
    for (const Vector3& side : {-RIGHT, RIGHT, -UP, UP}) {
        Matrix4 matrix = transform().localToWorld();
        // Each copy starts from the object's own matrix, so offsets do not add up, and the spread
        // turns and scales with the object.
        matrix[3] = matrix * Vector4(side * _spread + FORWARD * _offsetZ, 1);
        batch.setTransform(matrix);
        batch.drawText(layout(), _color);
    }
}

const TextLayout& TextMesh::layout() const {
    if (!_layout) _layout.emplace(_text, style(), TextBox{.anchor = _anchor, .alignment = _alignment});
    return *_layout;
}

}  // namespace engine
