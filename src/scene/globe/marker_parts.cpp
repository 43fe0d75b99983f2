/*
 * Small building blocks for markers on the globe: sprites, shadowed labels, hit areas and scaling
 * by pixel density. Each block is a new child of the given parent, except for the scaling, which
 * is added to the object itself.
 */
#include "scene/globe/marker_parts.h"

#include "engine/scene/rect_transform.h"
#include "scene/theme.h"
#include "ui/components/scaling/dpi_transform_scaler.h"

namespace kav::scene {

using namespace engine;
using ui::orbitalPage::satellites::HitArea;
using ui::utils::DPITransformScaler;
using view::utils::ShadowedTextMesh;

namespace {

SceneObject& childAt(SceneObject& parent, std::string name, Vector2 position) {
    SceneObject& child = parent.addChild(std::move(name));
    child.transform().setLocalPosition({position, 0});
    return child;
}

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

// The object gets two scalers, one for each kind of device. Growth starts above 150 dpi on tablets
// and above 210 on phones, and in both the threshold is also the reference density.
void growWithDensity(SceneObject& object) {
    growFrom(150, DPITransformScaler::Target::TABLET, object);
    growFrom(210, DPITransformScaler::Target::MOBILE, object);
}

SpriteRenderer& picture(SceneObject& parent, std::string name, Vector2 position, SpriteRendererValues look) {
    return childAt(parent, std::move(name), position).add<SpriteRenderer>(std::move(look));
}

ShadowedTextMesh& lettering(SceneObject& parent, Vector2 position, ShadowedTextMesh::Values look) {
    // These two values replace whatever shadow colour and spread the caller put in `look`.
    look._shadowColor = theme::SPACE.withAlpha(0.7f);
    look._shadowSpread = 1;
    return childAt(parent, "label", position).add<ShadowedTextMesh>(std::move(look));
}

HitArea& hitArea(SceneObject& parent, Vector2 size) {
    return spot(parent, "hit area", size).add<HitArea>();
}

}  // namespace kav::scene
