/*
 * Sets up what the globe is seen and touched through: two roots with gestures, a perspective
 * camera for the globe, and two orthographic ones for icons and satellites. Position, transitions
 * and touch control sit together on one object and share a single CameraPositionController. The
 * touch settings are derived from the field of view and the screen's shape, so that dragging
 * matches what is visible. The resulting Stage is what the other builders attach to.
 */
#include "recipes/stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/main_component.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/touch/colliders.h"
#include "engine/touch/gestures/simple_gestures.h"
#include "recipes/layers.h"
#include "recipes/theme.h"
#include "view/globe/camera/blur_to_render_target.h"
#include "view/globe/camera/camera_position_controller.h"
#include "view/globe/camera/touch_camera_controller.h"
#include "view/globe/camera/touch_sensitivity_follower.h"
#include "view/globe/camera/transition_camera_controller.h"
#include "view/globe/gestures/earth_interaction_layer.h"
#include "view/globe/gestures/touch_distance_gesture.h"
#include "view/globe/gestures/touch_layers_manager.h"

namespace kav::recipes {

using namespace engine;
using namespace services::inputs;
using namespace view::orbitalPage::camera;

namespace {

// Enters both the camera and the calculation of touch speed, which must agree for the ground to
// follow the finger.
constexpr float FIELD_OF_VIEW = 50;
constexpr float FARTHEST = 3;  // In globe radii from the centre.
constexpr float NEAREST = 1.15f;
// The pixel cameras stand this far in front of their plane and see twice as far, so the plane lies
// in the middle of their range.
constexpr float PIXEL_DEPTH = 5000;

/// Degrees of the earth's surface across the screen, as large as it looks right beneath the camera.
float degreesAcross(float distance) {
    // On an upright screen, the field of view is widened until it spans the width.
    const float aspect = std::max(static_cast<float>(screen().width) / static_cast<float>(screen().height), 1.f);
    // The distance to the ground is the distance from the centre less one radius. On a square or
    // upright screen this gives about 107 degrees at a distance of 3 and about 8 at 1.15; at 1920
    // by 1080 the first becomes about 190.
    return 2 * (distance - 1) * std::tan(FIELD_OF_VIEW / 2 * DEGREES_TO_RADIANS) * aspect * RADIANS_TO_DEGREES;
}

/// The ground stays under the finger, and a flick of two screens a second has died within a second.
TouchCameraController& touchControl(CameraPositionController& position) {
    const float far = degreesAcross(FARTHEST);
    const float near = degreesAcross(NEAREST);
    // The numbers above hold for the screen as it is at the start. The follower gets a function
    // instead, which reads the screen's size anew at each call.
    position.object().add<TouchSensitivityFollower>({._degreesAcross = [] { return degreesAcross(FARTHEST); }});
    // The least zoom belongs to the farthest distance and the greatest to the nearest. A flick of
    // two screens a second, slowed by 2.2 screens a second each second, stops after 2 / 2.2, or
    // about 0.9 seconds. The top speed of 2.5 screens, taken at the farthest distance, leaves room
    // for such a flick.
    return position.object().add<TouchCameraController>({
        ._decelerationMinZoom = Vector2(2.2f * far),
        ._decelerationMaxZoom = Vector2(2.2f * near),
        ._cameraPositionController = position,
        ._screenProportionToRotationSpeedMinZoom = far,
        ._screenProportionToRotationSpeedMaxZoom = near,
        ._mouseWheelToZoomSpeed = 48,
        ._maxSpeed = 2.5f * far,
        ._wheelGlide = 0.09f,
    });
}

// Clears depth but not colour, so its layer is drawn over what earlier cameras have left. The
// layer's number is also the order of drawing, so renumbering the layers changes what covers what.
Camera& pixelCamera(SceneObject& parent, std::string name, Layer layer) {
    SceneObject& object = parent.addChild(std::move(name));
    object.transform().setLocalPosition({0, 0, -PIXEL_DEPTH});
    return object.add<Camera>({
        ._orthographic = true,
        ._farClip = 2 * PIXEL_DEPTH,
        ._layers = maskOf(layer),
        ._order = layer,
        ._clear = Clear::Depth,
        ._sorting = Sorting::Hierarchy,
    });
}

// The gestures shared by the globe and the scene's user interface. buildScene later fetches the
// EarthInteractionLayer from both roots, so each must have one.
SceneObject& gestureRoot(SceneObject& parent, std::string name) {
    SceneObject& object = parent.addChild(std::move(name));
    object.add<TouchDistanceGesture>().setScalingThreshold(0.3f);
    object.add<PanGesture>();
    object.add<LongPressGesture>();
    object.add<EarthInteractionLayer>();
    return object;
}

}  // namespace

Stage makeStage(SceneObject& root) {
    // Press and tap are added to the globe alone, beyond the shared gestures.
    SceneObject& globe = gestureRoot(root, "globe");
    globe.add<PressGesture>();
    globe.add<TapGesture>();
    // It holds the camera, so that space can be touched too.
    globe.add<SphereCollider>(2 * FARTHEST);

    SceneObject& cameras = root.addChild("cameras");
    auto& camera = cameras.addChild("globe camera")
                       .add<Camera>({
                           ._fieldOfView = FIELD_OF_VIEW,
                           ._layers = maskOf(layers::GLOBE),
                           ._background = theme::SPACE,
                       });
    cameras.add<TouchLayersManager>({._orbitalViewCamera = camera});
    // Zoom is measured as a distance here, so the greatest zoom has the smaller number. The camera
    // starts as far out as it may go.
    auto& position = cameras.add<CameraPositionController>({
        ._camera = camera,
        ._latitude = 18,
        ._longitude = 20,
        ._maxZoom = NEAREST,
        ._minZoom = FARTHEST,
        ._zoom = FARTHEST,
    });

    SceneObject& sceneUi = gestureRoot(root, "scene ui");
    sceneUi.setLayer(layers::ICONS);

    // Transitions and touch control are given the same position controller, so both move one
    // camera. The blur goes on the globe camera's own object.
    return {
        .globe = globe,
        .sceneUi = sceneUi,
        .globeCamera = camera,
        .iconsCamera = pixelCamera(cameras, "icons camera", layers::ICONS),
        .satellitesCamera = pixelCamera(cameras, "satellites camera", layers::SATELLITES),
        .cameraPosition = position,
        .transitions = cameras.add<TransitionCameraController>({._cameraPositionController = position, ._duration = 1}),
        .touchControl = touchControl(position),
        .blur = camera.object().add<BlurToRenderTarget>(
            {.downsample = 3, .blurSize = 5, .blurIterations = 1, ._blurShader = {"blur"}}),
        .quit = view::Main::Quit,
    };
}

}  // namespace kav::recipes
