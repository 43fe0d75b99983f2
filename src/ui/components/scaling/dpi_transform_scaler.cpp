/*
 * Multiplies an object's scale by the screen's density over a reference density at creation, then
 * gives the same factor to a TextMeshScaler on each shadowed text below it. That scaler shrinks
 * the mesh by the factor and enlarges its font by as much, so the text keeps roughly its size.
 */
#include "ui/components/scaling/dpi_transform_scaler.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "ui/components/common/mobile_detector.h"
#include "ui/components/text_meshes/shadowed_text_mesh.h"

namespace kav::ui::utils {

using view::utils::ShadowedTextMesh;

bool DPITransformScaler::isMeantForThisDevice() const {
    // TABLET matches whenever isMobile() is false.
    return _profileTarget == Target::BOTH || (_profileTarget == Target::MOBILE) == view::MobileDetector::isMobile();
}

void DPITransformScaler::onCreated() {
    if (!isMeantForThisDevice()) return;
    const float dpi = engine::screen().dpi;
    // With a reference of 150, a 300 dpi screen gives 2. Below the threshold the factor is
    // recorded as 1 and nothing else is touched.
    _moduleScale = dpi < _scaleStartThreshold ? 1 : dpi / _referenceDpi;
    if (dpi < _scaleStartThreshold) return;

    const float scale = _moduleScale * transform().localScale().x;
    transform().setLocalScale({scale, scale, 1});
    if (!_useTextMeshScalers) return;
    for (ShadowedTextMesh* text : object().findAllInChildren<ShadowedTextMesh>()) {
        auto* scaler = text->object().find<TextMeshScaler>();
        (scaler ? *scaler : text->object().add<TextMeshScaler>()).update(_moduleScale);
    }
}

void TextMeshScaler::init() {
    if (!_originalFontSize) _originalFontSize = object().get<ShadowedTextMesh>().fontSize();
}

void TextMeshScaler::update(float scale) {
    if (_disable) return;
    init();
    transform().setLocalScale({1 / scale, 1 / scale, 1});
    // Starts from the font size recorded first, so repeated updates do not add up: 14 at 1.5 gives
    // 21.
    const float fontSize = static_cast<float>(_originalFontSize.value_or(0)) * scale;
    object().get<ShadowedTextMesh>().setFontSize(static_cast<int>(std::lrint(fontSize)));
}

}  // namespace kav::ui::utils
