/*
 * Turns a marker's fixed point in the world into its place, size, alpha and touchability on the
 * screen. The visibility computer copies the camera's position and direction when it is made but
 * projects through the live camera, so it is good only until the camera moves. A placer gets its
 * point, full size and right to show from setup; until then update keeps its object inactive.
 */
#include "view/globe/satellites/world/world_orbital_position_view_placer.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "model/satellites/orbital_position.h"
#include "services/geometry/intersections.h"
#include "view/globe/screen_placement.h"

namespace kav::ui::orbitalPage::satellites {

using namespace engine;

SatelliteVisibilityComputer::SatelliteVisibilityComputer(const Camera& camera, float minDistanceToCamera)
    : _camera(camera),
      _minDistanceToCamera(minDistanceToCamera),
      _cameraForward(camera.transform().forward()),
      _cameraPosition(camera.transform().position()) {}

float SatelliteVisibilityComputer::getMaxVisibility(const Vector3& worldPosition) const {
    // This is depth along the view, not distance: a point far off to the side may be distant and
    // still too shallow, and one behind the camera has a negative depth.
    return glm::dot(_cameraForward, worldPosition - _cameraPosition) < _minDistanceToCamera ? 0 : 1;
}

Vector3 SatelliteVisibilityComputer::getScreenPosition(const Vector3& worldPosition) const {
    return _camera.worldToScreenPoint(worldPosition);
}

float SatelliteVisibilityComputer::getDistanceToCamera(const Vector3& worldPosition) const {
    return glm::distance(worldPosition, _cameraPosition);
}

bool SatelliteVisibilityComputer::isBehindGlobe(const Vector3& worldPosition) const {
    const Ray sight{_cameraPosition, normalized(worldPosition - _cameraPosition)};
    // The distance test comes first because the line of sight may also meet the globe beyond a
    // marker in front of it. From a camera 3 away, a marker 1.6 from the centre on the near side
    // is 1.4 away and passes; on the far side it is 4.6 away and hidden.
    return getDistanceToCamera(worldPosition) >= glm::length(_cameraPosition) &&
           kav::utils::Intersections::lineSphereIntersection(sight, Vector3(0), 1);
}

void WorldOrbitalPositionViewPlacer::setup(model::OrbitalPositionPtr orbitalPosition, const Vector3& worldPosition,
                                           OrbitalPositionView& viewElements) {
    _orbitalPosition = std::move(orbitalPosition);
    _worldPosition = worldPosition;
    _viewElements = viewElements;
    _touchables = object().find<CanvasGroup>();
    // A second setup after an update would take the shrunken scale for the full one.
    _defaultScale = transform().localScale().x;
    // Decided once: setOrbitalPosition changes neither this nor the point.
    _visible = _orbitalPosition->isGeostationary();
}

void WorldOrbitalPositionViewPlacer::update(const SatelliteVisibilityComputer& visibilityComputer, float minDist) {
    // Stored for hidden markers too, since the sorting of the markers reads it.
    _distanceToCamera = visibilityComputer.getDistanceToCamera(_worldPosition);
    const float alpha = visibilityComputer.getMaxVisibility(_worldPosition);
    object().setActive(_visible && alpha > 0);
    if (_visible) {
        _viewElements->changeElementsAlpha(alpha);
        const Vector2 position = pixelFromScreenCenter(visibilityComputer.getScreenPosition(_worldPosition));
        transform().setLocalPosition({position, _distanceToCamera});
        if (_touchables) _touchables->setBlocksRaycasts(!visibilityComputer.isBehindGlobe(_worldPosition));
    }
    // With a minDist of 2, a marker 4 away gets half its full size, and one 1 away keeps all of
    // it.
    const float scale = _defaultScale * (_distanceToCamera > minDist ? minDist / _distanceToCamera : 1);
    transform().setLocalScale({scale, scale, 1});
}

}  // namespace kav::ui::orbitalPage::satellites
