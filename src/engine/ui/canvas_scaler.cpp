/*
 * Turns a screen's size and dpi into pixels per canvas unit. The mode gives a raw scale,
 * leastScale may raise it, and changes make the Canvas on the same object fit itself again.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

float askedScale(const CanvasScalerValues& values, const Screen& screen) {
    const Vector2 ratio = Vector2(screen.width, screen.height) / values.referenceResolution;
    switch (values.mode) {
        case ScaleMode::ConstantPixelSize: return values.scaleFactor;
        case ScaleMode::ConstantPhysicalSize: return screen.dpi / values.referenceDpi;
        case ScaleMode::MatchWidth: return ratio.x;
        case ScaleMode::MatchHeight: return ratio.y;
        // A 1600 x 900 screen over 800 x 600 gives 2 and 1.5; 1.5 keeps all 600 units of height
        // visible.
        case ScaleMode::Expand: return std::min(ratio.x, ratio.y);
    }
    return 1;
}

}  // namespace

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
    _values.referenceResolution = resolution;
    refit();
}

float CanvasScaler::scaleFor(const Screen& screen) const {
    const float asked = askedScale(_values, screen);
    const float scale = _values.leastScale ? std::max(asked, _values.leastScale(screen)) : asked;
    // A reference of 0 divides to infinity or NaN, and an empty screen gives 0; all become 1.
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void CanvasScaler::refit() const {
    if (const auto* canvas = object().find<Canvas>()) canvas->fitToScreen();
}

}  // namespace engine
