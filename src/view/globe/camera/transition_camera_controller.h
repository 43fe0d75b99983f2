#pragma once

#include "engine/scene/component.h"
#include "model/common/coordinate.h"

namespace kav::view::orbitalPage::camera {

class CameraPositionController;

struct TransitionCameraControllerValues {
    engine::Handle<CameraPositionController> _cameraPositionController;
    float _duration = 1;  ///< Seconds, above 0.
};

/// Flies the camera to a place, evenly and the shorter way round. It is enabled only during a flight.
class TransitionCameraController final : public engine::Component, private TransitionCameraControllerValues {
public:
    using Values = TransitionCameraControllerValues;
    explicit TransitionCameraController(Values values = {}) : Values(std::move(values)) {}

    /// From wherever the camera is; it replaces a flight under way.
    void startTransition(model::Coordinate destination, float zoomLevel);

private:
    void onFirstFrame() override { setEnabled(false); }
    void onFrame() override;

    model::Coordinate _start;
    model::Coordinate _destination;
    float _remainingDuration = 0;
    float _startZoom = 0;
    float _endZoomLevel = 0;
};

}  // namespace kav::view::orbitalPage::camera
