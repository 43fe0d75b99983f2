#pragma once

#include "core/event.h"
#include "engine/geometry/shapes.h"

namespace kav::view::orbitalPage::camera {

class CameraMovedNotifier;

using CameraMovedHandler = core::Event<CameraMovedNotifier&>;

/// Where the globe camera stands, for whatever depends on the view.
class CameraMovedNotifier {
public:
    virtual ~CameraMovedNotifier() = default;

    /// Raised inside every call that places the camera.
    CameraMovedHandler cameraMoved;

    virtual engine::Vector3 cameraWorldForward() const = 0;
    virtual engine::Vector3 cameraWorldPosition() const = 0;
    /// From 0, far, to 1, near.
    virtual float zoomLevel() const = 0;
    virtual float longitude() const = 0;
    virtual float latitude() const = 0;
    /// In pixels.
    virtual engine::Rect getViewportRect() const = 0;
};

}  // namespace kav::view::orbitalPage::camera
