#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace kav::view::orbitalPage::camera {

class CameraPositionController;

struct InactivityCameraManagerValues {
    engine::Handle<CameraPositionController> _cameraPositionController;
    float _speed = -2;  ///< Degrees of longitude a second.
    float _targetLatitude = 0;
};

/// The camera of the demo: while enabled, it draws back, settles at one latitude and keeps the globe turning.
class InactivityCameraManager final : public engine::Component, private InactivityCameraManagerValues {
public:
    using Values = InactivityCameraManagerValues;
    explicit InactivityCameraManager(Values values = {}) : Values(std::move(values)) {}

private:
    void onEnabled() override;
    void onFrame() override;

    float _initialLatitude = 0;
    float _initialZoomLevel = 0;
    float _latitudeAndZoomRatio = 0;
    engine::Tween _approach;
};

}  // namespace kav::view::orbitalPage::camera
