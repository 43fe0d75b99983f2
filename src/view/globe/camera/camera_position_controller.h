#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "model/common/coordinate.h"
#include "view/globe/camera/camera_moved_notifier.h"

namespace engine {
class Camera;
}

namespace kav::view::orbitalPage::camera {

struct CameraPositionControllerValues {
    engine::Handle<engine::Camera> _camera;
    float _maxLatitudeAngle = 80;
    float _latitude = 0;
    float _longitude = 0;
    float _maxZoom = 1.1f;  ///< Globe radii from the centre at zoom level 1.
    float _minZoom = 2.3f;  ///< The same at level 0.
    float _zoom = 2.3f;     ///< The distance now.
    float _zoomLevel = 0;
};

/// Holds the globe camera over a place, looking at the centre. Everything that moves the camera goes through it.
class CameraPositionController final : public engine::Component,
                                       public CameraMovedNotifier,
                                       private CameraPositionControllerValues {
public:
    using Values = CameraPositionControllerValues;
    explicit CameraPositionController(Values values = {}) : Values(std::move(values)) {}

    void placeCamera();
    /// For one frame, in degrees a second: x along the longitude, y along the latitude.
    void rotate(engine::Vector2 speed);
    /// For one frame, in zoom levels a second.
    void zoom(float ratio);
    /// Shows with the next placement.
    void setZoomLevel(float newZoomLevel);
    void setPosition(float longitude, float latitude, float zoomLevel);

    /// The place under a screen position; nothing beside the globe.
    std::optional<model::Coordinate> getHitCoordinate(engine::Vector2 screenPosition) const;
    engine::Camera& getCamera() const;

    engine::Vector3 cameraWorldForward() const override;
    engine::Vector3 cameraWorldPosition() const override;
    float zoomLevel() const override { return _zoomLevel; }
    float longitude() const override { return _longitude; }
    float latitude() const override { return _latitude; }
    engine::Rect getViewportRect() const override;

private:
    void onFirstFrame() override { placeCamera(); }
    void setCoordinate(float longitude, float latitude);
};

}  // namespace kav::view::orbitalPage::camera
