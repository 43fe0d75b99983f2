#pragma once

#include "engine/geometry/math.h"
#include "engine/scene/component.h"
#include "infrastructure/container/description.h"

namespace kav::view::orbitalPage::camera {

class CameraPositionController;
class GestureProvider;

/// Speeds are in degrees a second, x along the longitude and y along the latitude. "Min zoom" is zoom level 0.
struct TouchCameraControllerValues {
    engine::Vector2 _speed{0};
    engine::Vector2 _decelerationMinZoom{0};
    engine::Vector2 _decelerationMaxZoom{0};
    engine::Handle<CameraPositionController> _cameraPositionController;
    float _screenProportionToRotationSpeedMinZoom = 180;  ///< Degrees that a pan across the screen's width turns.
    float _screenProportionToRotationSpeedMaxZoom = 10;
    float _mouseWheelToZoomSpeed = 10;
    float _maxSpeed = 360;
    float _wheelGlide = 0;  ///< Seconds in which most of a turn of the wheel takes effect; with 0, all of it at once.
};

/// Turns the globe under a dragging finger and lets it run out afterwards; zooms with a pinch or the wheel.
class TouchCameraController final : public engine::Component, private TouchCameraControllerValues {
public:
    using Values = TouchCameraControllerValues;
    explicit TouchCameraController(Values values = {}) : Values(std::move(values)) {}

    static void describe(tarvo::Description<TouchCameraController>& type);
    void setup(GestureProvider& gestureProvider);

    /// Of pans, their top speed and their running out together, for a screen whose width spans more or less ground.
    void scaleSensitivity(float factor);

private:
    void onFrame() override;
    void gestureProvider_onScaled(float pixels);
    void gestureProvider_onPanned(engine::Vector2 delta);
    void decelerate();
    void followWheel();

    bool _touchedThisFrame = false;
    float _wheelToGo = 0;
};

}  // namespace kav::view::orbitalPage::camera
