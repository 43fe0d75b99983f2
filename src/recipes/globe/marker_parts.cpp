/*
 * Puts together the small parts that the marker and icon recipes share: each function adds a child
 * to the given parent, attaches a component and returns a reference to it. Positions are local to
 * the parent. The two lettering functions take the caller's look by value and overwrite its shadow
 * before making the mesh.
 */
#include "recipes/globe/marker_parts.h"

#include "engine/render/quad_batch.h"
#include "engine/scene/rect_transform.h"
#include "recipes/theme.h"
#include "ui/components/scaling/dpi_transform_scaler.h"
#include "ui/components/text_meshes/text_plate.h"

namespace kav::recipes {

using namespace engine;
using ui::orbitalPage::satellites::HitArea;
using ui::utils::DPITransformScaler;
using view::utils::ShadowedTextMesh;
using view::utils::TextPlate;

namespace {

constexpr Color PLATE = theme::SPACE.withAlpha(0.88f);
constexpr Vector3 PLATE_PADDING{6, 2, 0};
constexpr float PLATE_EM = 12;  ///< The size of lettering that gets just that padding.

SceneObject& childAt(SceneObject& parent, std::string name, Vector2 position) {
    SceneObject& child = parent.addChild(std::move(name));
    child.transform().setLocalPosition({position, 0});
    return child;
}

// One density serves both as threshold and as reference, while the target limits the scaler to one
// class of device.
void growFrom(float dpi, DPITransformScaler::Target devices, SceneObject& object) {
    object.add<DPITransformScaler>(
        {._scaleStartThreshold = dpi, ._referenceDpi = dpi, ._useTextMeshScalers = false, ._profileTarget = devices});
}

}  // namespace

SceneObject& spot(SceneObject& parent, std::string name, Vector2 size) {
    SceneObject& object = parent.addRect(std::move(name));
    object.rect().setSizeDelta(size);
    return object;
}

// The object gets two scalers side by side, from 150 dpi for tablets and from 210 for mobiles.
void growWithDensity(SceneObject& object) {
    growFrom(150, DPITransformScaler::Target::TABLET, object);
    growFrom(210, DPITransformScaler::Target::MOBILE, object);
}

SpriteRenderer& picture(SceneObject& parent, std::string name, Vector2 position, SpriteRendererValues look) {
    return childAt(parent, std::move(name), position).add<SpriteRenderer>(std::move(look));
}

ShadowedTextMesh& lettering(SceneObject& parent, Vector2 position, ShadowedTextMesh::Values look) {
    look._shadowColor = theme::SPACE.withAlpha(0.7f);
    look._shadowSpread = 1;
    return childAt(parent, "label", position).add<ShadowedTextMesh>(std::move(look));
}

// The plate takes the place of the shadow, which is therefore made transparent.
ShadowedTextMesh& tag(SceneObject& parent, Vector2 position, ShadowedTextMesh::Values look) {
    look._shadowColor = TRANSPARENT;
    // The look is copied here, not moved, because the plate below is built from the same values.
    auto& text = childAt(parent, "label", position).add<ShadowedTextMesh>(look);
    text.object().add<TextPlate>(text, look,
                                 TextPlate::Values{._sprite = Sprite::named("marker-plate").sliced(6),
                                                   ._color = PLATE,
                                                   ._padding = PLATE_PADDING,
                                                   ._em = PLATE_EM});
    return text;
}

// The area starts at the parent's origin; a caller that needs it elsewhere moves its rect
// afterwards.
HitArea& hitArea(SceneObject& parent, Vector2 size) {
    return spot(parent, "hit area", size).add<HitArea>();
}

}  // namespace kav::recipes
