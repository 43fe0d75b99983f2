#pragma once

#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "ui/components/text_meshes/shadowed_text_mesh.h"

namespace kav::view::utils {

struct TextPlateValues {
    engine::Sprite _sprite;  ///< Sliced, so that it stretches round the lettering.
    engine::Color _color;    ///< Faded with the lettering.
    engine::Vector3 _padding{0};
    float _em = 1;  ///< The size of lettering that gets just `_padding`; other sizes get it in proportion.
};

/// A plate behind lettering. It goes on the lettering's own object, so that it is drawn before both copies of the
/// text, in the lettering's material and order.
class TextPlate final : public engine::QuadRenderer, private TextPlateValues {
public:
    using Values = TextPlateValues;
    TextPlate(ShadowedTextMesh& text, const ShadowedTextMesh::Values& look, Values values)
        : QuadRenderer(look._material, look._sortingOrder), Values(std::move(values)), _text(text) {}

    engine::Bounds localBounds() const override {
        const engine::Bounds text = _text->textMesh().localBounds();
        const engine::Vector3 padding = _padding * (_text->textMesh().style().size / _em);
        return {text.min - padding, text.max + padding};
    }

    void draw(engine::QuadBatch& batch) const override {
        const engine::Bounds plate = localBounds();
        batch.drawSliced(_sprite, engine::Rect::between(plate.min, plate.max),
                         _color.withAlpha(_color.a * _text->alpha()));
    }

private:
    engine::Handle<ShadowedTextMesh> _text;
};

}  // namespace kav::view::utils
