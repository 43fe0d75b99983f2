/*
 * Flies the camera by straight interpolation between two places and zoom levels. startTransition()
 * stores where the camera is and where it must go, then enables the component. From then on
 * onFrame() counts the time down and writes an interpolated position to the camera position
 * controller, until the time is up and it disables itself.
 */
#include "view/globe/camera/transition_camera_controller.h"

#include <cmath>

#include "engine/engine.h"
#include "view/globe/camera/camera_position_controller.h"

namespace kav::view::orbitalPage::camera {

void TransitionCameraController::startTransition(model::Coordinate destination, float zoomLevel) {
    _start = {_cameraPositionController->longitude(), _cameraPositionController->latitude()};
    _startZoom = _cameraPositionController->zoomLevel();
    _endZoomLevel = zoomLevel;

    // A place from a document may lie any number of turns away.
    destination.longitude = std::remainder(destination.longitude, 360.f);
    const float eastwards = destination.longitude - _start.longitude;
    _destination = destination;
    // From 170 to -170 eastwards is -340, so the destination becomes 190 and the flight crosses
    // the date line in 20 degrees instead of turning back through 340.
    if (eastwards > 180) _destination = destination.withLongitudeOffset(-360);
    if (eastwards < -180) _destination = destination.withLongitudeOffset(360);

    _remainingDuration = _duration;
    setEnabled(true);
}

void TransitionCameraController::onFrame() {
    _remainingDuration -= engine::deltaTime();
    // Clamping to 0 makes the ratio exactly 1, and the rest of the method still runs after
    // disabling, so the last frame lands on the destination.
    if (_remainingDuration < 0) {
        _remainingDuration = 0;
        setEnabled(false);
    }
    const float ratio = 1 - _remainingDuration / _duration;
    const auto place = model::Coordinate::lerp(_start, _destination, ratio);
    _cameraPositionController->setPosition(place.longitude, place.latitude,
                                           engine::lerp(_startZoom, _endZoomLevel, ratio));
}

}  // namespace kav::view::orbitalPage::camera
