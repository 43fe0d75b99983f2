/*
 * Keeps the camera's place as longitude, latitude and zoom level, and derives its position from
 * them on a globe of radius 1 centred at the origin. The setters change just the numbers;
 * placeCamera then moves the camera and raises cameraMoved, so listeners run inside the call that
 * moved it. Code that calls setZoomLevel alone must place the camera itself.
 */
#include "view/globe/camera/camera_position_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "services/geometry/intersections.h"
#include "view/globe/coordinate_to_world_converter.h"

namespace kav::view::orbitalPage::camera {

using engine::Vector3;
using view::utils::CoordinateToWorldConverter;

void CameraPositionController::placeCamera() {
    engine::Transform& eye = _camera->transform();
    eye.setLocalPosition(CoordinateToWorldConverter::createPoint(_longitude, _latitude) * _zoom);
    eye.lookAt(Vector3(0));
    cameraMoved.raise(*this);
}

void CameraPositionController::rotate(engine::Vector2 speed) {
    const engine::Vector2 before(_longitude, _latitude);
    const engine::Vector2 wanted = before + speed * engine::deltaTime();
    setCoordinate(wanted.x, wanted.y);
    // Compared after clamping, so pushing on against the latitude limit neither places the camera
    // nor raises the event.
    if (_longitude != before.x || _latitude != before.y) placeCamera();
}

void CameraPositionController::zoom(float ratio) {
    if (ratio == 0) return;
    setZoomLevel(_zoomLevel + engine::deltaTime() * ratio);
    placeCamera();
}

void CameraPositionController::setZoomLevel(float newZoomLevel) {
    _zoomLevel = engine::clamp01(newZoomLevel);
    // Interpolates the logarithm, so equal steps of level change the distance by equal factors,
    // near or far. With 2.3 and 1.1, level 0.5 gives about 1.59, not the midpoint 1.7. Both limits
    // must be above zero.
    _zoom = std::exp(engine::lerp(std::log(_minZoom), std::log(_maxZoom), _zoomLevel));
}

// Sets everything before the one placement, so listeners never see the new coordinate with the old
// zoom.
void CameraPositionController::setPosition(float longitude, float latitude, float zoomLevel) {
    setCoordinate(longitude, latitude);
    setZoomLevel(zoomLevel);
    placeCamera();
}

// Longitude ends in -180 up to, but not including, 180: 190 becomes -170, and 180 becomes -180. It
// is wrapped by one turn at most, so the input must lie from -540 to below 540.
void CameraPositionController::setCoordinate(float longitude, float latitude) {
    _latitude = std::clamp(latitude, -_maxLatitudeAngle, _maxLatitudeAngle);
    _longitude = longitude;
    if (_longitude < -180)
        _longitude += 360;
    else if (_longitude >= 180)
        _longitude -= 360;
}

std::optional<model::Coordinate> CameraPositionController::getHitCoordinate(engine::Vector2 screenPosition) const {
    const engine::Ray ray = _camera->screenPointToRay(screenPosition);
    const auto hit = kav::utils::Intersections::lineSphereIntersection(ray, Vector3(0), 1);
    if (!hit) return std::nullopt;
    return CoordinateToWorldConverter::toCoordinate(*hit);
}

engine::Camera& CameraPositionController::getCamera() const {
    return *_camera;
}

Vector3 CameraPositionController::cameraWorldForward() const {
    return _camera->transform().forward();
}

Vector3 CameraPositionController::cameraWorldPosition() const {
    return _camera->transform().position();
}

engine::Rect CameraPositionController::getViewportRect() const {
    return _camera->pixelRect();
}

}  // namespace kav::view::orbitalPage::camera
