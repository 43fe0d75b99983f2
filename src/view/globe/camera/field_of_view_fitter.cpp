/*
 * Computes a vertical field of view from the viewport's shape and applies it to every camera when
 * the screen changes or the fitter is enabled.
 */
#include "view/globe/camera/field_of_view_fitter.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace kav::view::orbitalPage::camera {

using namespace engine;

// For a reference of 60 and aspect 1, a 1080 by 1920 viewport gives about 91.5 degrees; 1920 by
// 1080 would give 36, so the reference wins. The width must not be zero.
float fieldOfViewFor(Vector2 viewportSize, float reference, float referenceAspect) {
    const float halfHeight =
        std::tan(reference * DEGREES_TO_RADIANS / 2) * referenceAspect * viewportSize.y / viewportSize.x;
    return std::max(2 * std::atan(halfHeight) * RADIANS_TO_DEGREES, reference);
}

void FieldOfViewFitter::onEnabled() {
    // Zero means not read yet. Reading it again later would take an already widened angle as the
    // reference.
    if (_reference == 0) _reference = _cameras.front()->fieldOfView();
    // The cameras are fitted again each time it is enabled.
    forgetScreen();
    ScreenFollower::onEnabled();
}

void FieldOfViewFitter::onScreenChanged(const Screen& screen) {
    const Vector2 size(screen.width, screen.height);
    for (const auto& camera : _cameras) camera->setFieldOfView(fieldOfViewFor(size, _reference, _referenceAspect));
}

}  // namespace kav::view::orbitalPage::camera
