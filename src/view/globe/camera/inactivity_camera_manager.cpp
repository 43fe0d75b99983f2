/*
 * Blends latitude and zoom from where the camera stood on enabling to their targets, while
 * longitude turns at a steady speed.
 */
#include "view/globe/camera/inactivity_camera_manager.h"

#include "engine/tween/tweens.h"
#include "view/globe/camera/camera_position_controller.h"

namespace kav::view::orbitalPage::camera {

namespace {

constexpr float APPROACH_SECONDS = 2;

}  // namespace

void InactivityCameraManager::onEnabled() {
    _latitudeAndZoomRatio = 0;
    _initialLatitude = _cameraPositionController->latitude();
    _initialZoomLevel = _cameraPositionController->zoomLevel();
    // A tween left from an earlier enabling would go on writing the same ratio.
    _approach.kill();
    _approach =
        engine::tweenFloat(*this, 0, 1, APPROACH_SECONDS, [this](float ratio) { _latitudeAndZoomRatio = ratio; });
}

void InactivityCameraManager::onFrame() {
    CameraPositionController& camera = *_cameraPositionController;
    // Longitude is passed back unchanged, as rotate advances it. Latitude and zoom are rewritten
    // every frame, even after the approach, so other changes to them do not last while this is
    // enabled.
    camera.setPosition(camera.longitude(), engine::lerp(_initialLatitude, _targetLatitude, _latitudeAndZoomRatio),
                       engine::lerp(_initialZoomLevel, 0.f, _latitudeAndZoomRatio));
    camera.rotate({_speed, 0});
}

}  // namespace kav::view::orbitalPage::camera
