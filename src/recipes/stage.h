#pragma once

#include <functional>

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace kav::view::orbitalPage::camera {
class BlurToRenderTarget;
class CameraPositionController;
class TouchCameraController;
class TransitionCameraController;
}  // namespace kav::view::orbitalPage::camera

namespace kav::recipes {

/// The cameras and the two roots that take gestures: what the globe's and the screen's recipes build on.
struct Stage {
    engine::SceneObject& globe;    ///< At the origin. It takes every touch that nothing else does.
    engine::SceneObject& sceneUi;  ///< For markers and icons: a drag or a pinch that begins beneath it moves the globe.
    engine::Camera& globeCamera;
    /// These two have one unit to a pixel, see z from -5000 to 5000, and draw in the order of the hierarchy.
    engine::Camera& iconsCamera;
    engine::Camera& satellitesCamera;
    view::orbitalPage::camera::CameraPositionController& cameraPosition;
    view::orbitalPage::camera::TransitionCameraController& transitions;
    view::orbitalPage::camera::TouchCameraController& touchControl;
    view::orbitalPage::camera::BlurToRenderTarget& blur;
    std::function<void()> quit;
};

Stage makeStage(engine::SceneObject& root);

}  // namespace kav::recipes
