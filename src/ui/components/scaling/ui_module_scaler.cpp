/*
 * Works out one scale for a module, from screen density or from a physical width, sets it on the
 * module's rectangle and has a TextScaler on the texts below undo it with larger fonts.
 * UIModuleScaler caches its scale, so moduleScale() can be asked before creation has finished,
 * while forceScale replaces the cached value.
 */
#include "ui/components/scaling/ui_module_scaler.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "ui/components/scaling/text_scaler.h"

namespace kav::ui::utils {

using namespace engine;

float DPIScaleStrategyParameters::getScale(const RectTransform& rectangle) const {
    return getScale(rectangle.height());
}

float DPIScaleStrategyParameters::getScale(float moduleHeight) const {
    const float dpi = _debug ? _debugDPI : screen().dpi;
    const float byDensity = dpi < _scaleStartThreshold ? 1 : dpi / _referenceDpi;
    const float height = _useReferenceHeight ? _referenceHeight : moduleHeight;
    // The height limit can win: 300 dpi over 150 asks for 2, but a module 720 high on a screen of
    // 1080 at ratio 1 gets 1.5. A module taller than the limit is shrunk below 1, even under the
    // density threshold.
    return std::min(byDensity, _maxScreenHeightRatio * static_cast<float>(screen().height) / height);
}

float UIModuleScaler::moduleScale() {
    if (!_moduleScale) updateScale();
    return _moduleScale.value_or(1);
}

void UIModuleScaler::forceScale(float scale) {
    if (scale == moduleScale()) return;
    _moduleScale = scale;
    applyScale(scale);
}

void UIModuleScaler::updateScale() {
    const float previous = _moduleScale.value_or(1);
    if (_scaleStrategy == ScaleStrategy::MANUAL) {
        // Manual modules keep the forced scale, or 1 if none was set, and nothing is applied here.
        _moduleScale = previous;
        return;
    }
    const float scale = _dpiScaleStrategyParameters.getScale(rect());
    _moduleScale = scale;
    // Going from 1 to 1 is skipped, which also avoids adding scalers to the texts; a return to 1
    // from another scale still has to be applied.
    if (scale != 1 || previous != 1) applyScale(scale);
}

void UIModuleScaler::applyScale(float scale) const {
    // A closed panel is scaled to nothing, which says nothing about where it stood.
    const float previous = rect().localScale().x;
    rect().setLocalScale({scale, scale, 1});
    // Distance from the anchor grows with the module: from scale 1 to 1.5, an offset of 40 becomes
    // 60.
    if (previous != 0) rect().setAnchoredPosition(rect().anchoredPosition() * (scale / previous));
    for (Text* text : object().findAllInChildren<Text>()) TextScaler::of(*text).update(scale);
}

void PhysicalSizeUIModuleScaler::onFirstFrame() {
    if (screen().dpi < _scaleStartThreshold) return;
    // At 254 dpi, 5 cm is 500 pixels, so a rectangle 250 units wide gets a scale of 2.
    const float scale = screen().dpi * _widthInCm / INCH_TO_CM / rect().width();
    rect().setLocalScale({scale, scale, 1});
    for (Text* text : object().findAllInChildren<Text>())
        if (text->object().activeInHierarchy()) TextScaler::of(*text).update(scale);
}

}  // namespace kav::ui::utils
