/*
 * Drives the globe camera with simulated finger, drag, pinch and wheel input and reads the outcome
 * back from CameraPositionController. Each test launches the application, performs a gesture,
 * waits for the motion to play out, then compares coordinates, longitude or zoom with the values
 * expected.
 */
#include "journeys/journey.h"
#include "view/globe/camera/camera_position_controller.h"

namespace journeys {
namespace {

using engine::Vector2;
using kav::view::orbitalPage::camera::CameraPositionController;

using GlobeHandling = Journey;

TEST_F(GlobeHandling, TheGroundStaysUnderTheFingerAndAFlickDiesWithinASecond) {
    launch();
    auto& camera = service<CameraPositionController>();
    const Vector2 from(600, 420);
    const Vector2 to(680, 380);
    for (const float zoomLevel : {1.f, 0.f}) {
        camera.setPosition(20, 0, zoomLevel);
        const auto grabbed = camera.getHitCoordinate(from).value();
        // The angle between the two ground points before the drag. Afterwards the ground under the
        // finger may be off by less than a fifth of it, so the tolerance scales with the zoom
        // level.
        const float way = grabbed.degreeDistance(camera.getHitCoordinate(to).value());
        app->hand().press(from);
        app->hand().moveTo(to, 0.4f);
        // The finger rests before it lifts, so this release differs from the flick further down.
        app->hand().hold(0.3f);
        app->hand().release();
        app->wait(0.5);
        EXPECT_LT(grabbed.degreeDistance(camera.getHitCoordinate(to).value()), way * 0.2f) << zoomLevel;
    }

    app->drag({800, 300}, {400, 300}, 0.2f);
    const float atRelease = camera.longitude();
    app->wait(1);
    const float atRest = camera.longitude();
    app->wait(0.5);
    EXPECT_GT(atRest, atRelease + 20);
    // Compared exactly: after the first second not even a rounding step of drift may remain.
    EXPECT_EQ(camera.longitude(), atRest);
}

TEST_F(GlobeHandling, ADragTurnsAsFarOnceTheWindowHasBeenWidened) {
    launch();
    const auto& camera = service<CameraPositionController>();
    const auto turnOfADrag = [&] {
        const float before = camera.longitude();
        app->drag({600, 300}, {500, 300}, 1);
        app->wait(1);
        return camera.longitude() - before;
    };
    const float narrow = turnOfADrag();
    app->resize({2000, 800});
    EXPECT_NEAR(turnOfADrag(), narrow, 0.1);
}

TEST_F(GlobeHandling, PinchAndWheelZoomWithoutTurning) {
    launch();
    const auto& camera = service<CameraPositionController>();
    app->pinch(200);
    EXPECT_NEAR(camera.zoomLevel(), 0.5, 0.05);
    app->wheel(-3);
    app->wait(1);
    EXPECT_NEAR(camera.zoomLevel(), 0.25, 0.05);
    EXPECT_EQ(camera.longitude(), 20);
}

}  // namespace
}  // namespace journeys
