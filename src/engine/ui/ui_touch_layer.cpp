/*
 * Finds what a touch hits on the canvases, and starts its ray at the position counted from the
 * screen's centre.
 */
#include "engine/ui/ui_touch_layer.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace engine {

SceneObject* UiTouchLayer::targetAt(Vector2 screenPosition) const {
    return uiObjectAt(screenPosition);
}

Ray UiTouchLayer::rayAt(Vector2 screenPosition) const {
    return {.origin = Vector3(screenPosition - Vector2(screen().width, screen().height) / 2.f, 0)};
}

}  // namespace engine
