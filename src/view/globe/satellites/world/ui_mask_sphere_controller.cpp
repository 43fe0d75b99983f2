/*
 * Fits the mask to the globe's outline as the perspective camera sees it, taking the globe's
 * centre to be the world's origin.
 */
#include "view/globe/satellites/world/ui_mask_sphere_controller.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace kav::ui::orbitalPage {

using namespace engine;

void UIMaskSphereController::onAfterLayout() {
    const float distance = glm::length(_3DCamera->transform().position());
    // On or inside the surface there is no tangent, and the root below would be zero or not a
    // number.
    if (!(distance > _earthRadius)) return;
    const float tangentToEdge = _earthRadius / std::sqrt(distance * distance - _earthRadius * _earthRadius);
    // Twice the radius and half the height cancel out: radius 1, distance 2 and a field of view of
    // 60 degrees give exactly the screen's height.
    const float diameter = tangentToEdge / std::tan(_3DCamera->fieldOfView() * DEGREES_TO_RADIANS / 2) *
                           static_cast<float>(screen().height);
    _sphere->setLocalScale({diameter, diameter, 1});
    _sphere->setLocalPosition({Vector2(_sphere->localPosition()), distance});
}

}  // namespace kav::ui::orbitalPage
