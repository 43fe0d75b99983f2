/*
 * Turns pans, pinches and the mouse wheel into rotation and zoom of the camera position
 * controller. A pan just stores a speed, which onFrame applies; in frames without a pan the speed
 * decays, so the globe coasts after a flick. Pinches zoom at once, and wheel movement is saved up
 * and paid out over several frames.
 */
#include "view/globe/camera/touch_camera_controller.h"

#include <glm/common.hpp>

#include <cmath>
#include <utility>

#include "engine/touch/input.h"
#include "view/globe/camera/camera_position_controller.h"
#include "view/globe/gestures/gesture_provider.h"

namespace kav::view::orbitalPage::camera {

using engine::deltaTime;
using engine::screen;
using engine::Vector2;

void TouchCameraController::describe(tarvo::Description<TouchCameraController>& type) {
    type.injectionMethod(&TouchCameraController::setup, "gestureProvider");
}

void TouchCameraController::setup(GestureProvider& gestureProvider) {
    gestureProvider.scaled.add(this, &TouchCameraController::gestureProvider_onScaled);
    gestureProvider.panned.add(this, &TouchCameraController::gestureProvider_onPanned);
}

// Speeds and decelerations scale together, so a flick coasts for as long as before but covers a
// different distance.
void TouchCameraController::scaleSensitivity(float factor) {
    _screenProportionToRotationSpeedMinZoom *= factor;
    _screenProportionToRotationSpeedMaxZoom *= factor;
    _decelerationMinZoom *= factor;
    _decelerationMaxZoom *= factor;
    _maxSpeed *= factor;
}

void TouchCameraController::gestureProvider_onScaled(float pixels) {
    // Divided by the frame time because zoom() multiplies by it: on a screen 1000 pixels high, a
    // pinch of 50 pixels changes the level by 0.1 at any frame rate.
    if (deltaTime() > 0) _cameraPositionController->zoom(pixels / deltaTime() / (screen().height * 0.5f));
}

void TouchCameraController::gestureProvider_onPanned(Vector2 delta) {
    if (deltaTime() <= 0) return;
    const float degreesPerWidth =
        engine::lerp(_screenProportionToRotationSpeedMinZoom, _screenProportionToRotationSpeedMaxZoom,
                     _cameraPositionController->zoomLevel());
    // Brings y to the same unit as x, screen widths: at 1000 by 2000, a y of 0.1 becomes 0.2.
    const Vector2 widths(delta.x, delta.y * screen().height / screen().width);
    // Negative, since the camera moves against the finger for the globe to follow it.
    _speed = glm::clamp(-widths * degreesPerWidth / deltaTime(), -_maxSpeed, _maxSpeed);
    _touchedThisFrame = true;
}

void TouchCameraController::onFrame() {
    if (!std::exchange(_touchedThisFrame, false)) decelerate();
    if (_speed != Vector2(0)) _cameraPositionController->rotate(_speed);
    followWheel();
}

void TouchCameraController::followWheel() {
    constexpr float NEGLIGIBLE = 0.002f;
    _wheelToGo += engine::input().wheelAxis();
    const bool glides = _wheelGlide > deltaTime() && std::abs(_wheelToGo) > NEGLIGIBLE;
    // Pays out a share of what is left: with a glide of 0.1 s and frames of 0.02 s, 1 gives 0.2,
    // then 0.16. A negligible rest, or a glide no longer than the frame, goes all at once.
    const float axis = glides ? _wheelToGo * deltaTime() / _wheelGlide : _wheelToGo;
    _wheelToGo -= axis;
    _cameraPositionController->zoom(axis * _mouseWheelToZoomSpeed);
}

void TouchCameraController::decelerate() {
    const Vector2 loss =
        engine::lerp(_decelerationMinZoom, _decelerationMaxZoom, _cameraPositionController->zoomLevel()) * deltaTime();
    // The clamp stops each axis at zero instead of reversing it: a speed of 3 with a loss of 5
    // loses 3.
    _speed -= glm::clamp(_speed, -loss, loss);
}

}  // namespace kav::view::orbitalPage::camera
