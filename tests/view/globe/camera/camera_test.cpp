/*
 * Tests the camera that circles the globe: how it is placed, how it picks places, and how touch,
 * wheel, flights and idle time move it. One controller holds longitude, latitude and zoom level,
 * and the others steer through it. The fixture counts its move events, so tests can also tell when
 * nothing should have happened. Zoom level 0 is the far end and 1 the near end.
 */
#include "engine/render/camera.h"

#include "engine/scene/transform.h"
#include "engine/touch/input.h"
#include "support/engine_test.h"
#include "view/globe/camera/camera_position_controller.h"
#include "view/globe/camera/inactivity_camera_manager.h"
#include "view/globe/camera/touch_camera_controller.h"
#include "view/globe/camera/transition_camera_controller.h"
#include "view/globe/coordinate_to_world_converter.h"
#include "view/globe/gestures/gesture_provider.h"

namespace kav::view::orbitalPage::camera {
namespace {

using engine::Vector2;
using engine::Vector3;
using Converter = view::utils::CoordinateToWorldConverter;

TEST(CoordinateToWorldConverter, PlacesAndDirectionsCorrespond) {
    // Directions may have any length when read, but points come out with length 1. For {-135, -45}
    // that is (-0.5, -0.707, -0.5). At the pole a direction fixes no longitude, and 90 is the one
    // expected.
    const struct {
        model::Coordinate place;
        Vector3 direction;
    } cases[] = {
        {{0, 0}, {1, 0, 0}},    {{90, 0}, {0, 0, 5}},  {{-90, 0}, {0, 0, -0.2f}},
        {{180, 0}, {-1, 0, 0}}, {{90, 90}, {0, 1, 0}}, {{-135, -45}, {-1, -1.41421f, -1}},
    };
    for (const auto& [place, direction] : cases) {
        EXPECT_LT(glm::distance(Converter::createPoint(place), glm::normalize(direction)), 1e-4) << place.ToString();
        EXPECT_LT(glm::distance(Converter::toCoordinate(direction).toVector2(), place.toVector2()), 1e-3)
            << place.ToString();
    }
}

class GlobeCamera : public support::EngineTest {
protected:
    GlobeCamera() {
        // Runs before the listener is added, so that moves made on starting are not counted.
        runFrames();
        position.cameraMoved.add([this] { ++moves; });
    }

    ::testing::AssertionResult isAt(float longitude, float latitude, float zoomLevel, float tolerance = 1e-3f) const {
        // One distance covers all three values, and longitudes are not wrapped: 180 and -180 count
        // as far apart.
        const Vector3 found(position.longitude(), position.latitude(), position.zoomLevel());
        if (glm::distance(found, Vector3(longitude, latitude, zoomLevel)) <= tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "it is at " << found.x << ", " << found.y << ", zoom " << found.z;
    }

    void controlByTouch(TouchCameraController::Values values = {}) {
        values._cameraPositionController = position;
        object.add<TouchCameraController>(values).setup(gestures);
    }

    engine::SceneObject& object = root().addChild("camera");
    CameraPositionController& position =
        object.add<CameraPositionController>({._camera = object.add<engine::Camera>()});
    GestureProvider gestures;
    int moves = 0;
};

TEST_F(GlobeCamera, APositionIsClampedAndWrappedOnceAndTheDistanceChangesGeometrically) {
    // 190 - 360 = -170, and latitude stops at 80 and zoom at 1. Below, 540 needs just one turn
    // taken off to give 180.
    position.setPosition(190, 95, 1.5f);
    EXPECT_TRUE(isAt(-170, 80, 1));
    position.setPosition(540, -95, -1);
    EXPECT_TRUE(isAt(180, -80, 0));

    position.setPosition(90, 0, 0.5f);
    // Halfway in zoom is the geometric mean of the nearest and farthest distances, not their
    // average.
    EXPECT_LT(glm::distance(object.transform().position(), Vector3(0, 0, 1.5906f)), 1e-3);
    EXPECT_LT(glm::distance(position.cameraWorldForward(), Vector3(0, 0, -1)), 1e-4);
    EXPECT_EQ(moves, 3);
}

TEST_F(GlobeCamera, ListenersHearNothingOfATurnOrZoomThatIsNone) {
    position.setPosition(179.5f, 80, 0);
    // Latitude is already at its limit of 80, so this turn changes nothing and must stay silent.
    position.rotate({0, 10});
    position.zoom(0);
    EXPECT_EQ(moves, 1);

    // This turns the camera by one degree in a frame: 179.5 + 1 = 180.5, which wraps to -179.5.
    position.rotate({60, 0});
    EXPECT_TRUE(isAt(-179.5f, 80, 0));
    EXPECT_EQ(moves, 2);
}

TEST_F(GlobeCamera, PickingFindsThePlaceUnderAScreenPoint) {
    position.setPosition(20, 18, 0);
    const Vector2 middle = position.getViewportRect().center();
    EXPECT_LT(position.getHitCoordinate(middle).value().degreeDistance({20, 18}), 0.01);

    const auto upperRight = position.getHitCoordinate(middle + Vector2(100)).value();
    EXPECT_GT(upperRight.longitude, 25);
    EXPECT_GT(upperRight.latitude, 23);
    // The corner of the view looks past the globe, so there is no place to return.
    EXPECT_FALSE(position.getHitCoordinate({1, 1}));
}

TEST_F(GlobeCamera, APanTurnsLessWhenNearAndNeverFasterThanTheLimit) {
    controlByTouch();
    const struct {
        float zoomLevel;
        Vector2 pan;
        Vector2 turn;
    } cases[] = {{0, {0.01f, 0}, {-1.8f, 0}}, {0, {0.1f, -0.1f}, {-6, 6}}, {1, {0.1f, 0.16f}, {-1, -1}}};
    for (const auto& [zoomLevel, pan, turn] : cases) {
        position.setPosition(0, 0, zoomLevel);
        gestures.panned.raise(pan);
        runFrames();
        EXPECT_TRUE(isAt(turn.x, turn.y, zoomLevel));
    }
}

TEST_F(GlobeCamera, InertiaRunsOutEvenlyAndDoesNotSwingBack) {
    controlByTouch({._decelerationMinZoom = Vector2(60)});
    // The pan turns the camera by one degree in its first frame, and each later frame turns it a
    // sixtieth less: (60 + 59 + ... + 1) / 60 = 30.5.
    gestures.panned.raise({-1.f / 180, 0});
    runSeconds(1.1);
    EXPECT_TRUE(isAt(30.5f, 0, 0, 0.01f));

    moves = 0;
    runSeconds(1);
    EXPECT_EQ(moves, 0);
}

TEST_F(GlobeCamera, PinchAndWheelZoom) {
    controlByTouch();
    gestures.scaled.raise(80);
    // A pinch acts at once, whereas the wheel is read when a frame runs.
    EXPECT_TRUE(isAt(0, 0, 0.2f));

    engine::input().feedWheel(-6);
    runFrames();
    EXPECT_TRUE(isAt(0, 0, 0.1f));
}

TEST_F(GlobeCamera, AGlidingWheelZoomsAsFarOverSeveralFrames) {
    controlByTouch({._wheelGlide = 0.1f});
    engine::input().feedWheel(6);
    runFrames();
    EXPECT_LT(position.zoomLevel(), 0.05);
    runSeconds(1);
    EXPECT_TRUE(isAt(0, 0, 0.1f));
    // A second has about 60 frames, so the glide must come to an end and not creep towards its
    // goal.
    EXPECT_LT(moves, 40);
}

TEST_F(GlobeCamera, AFlightTakesTheShorterWayAndThenLeavesTheCameraAlone) {
    auto& flights = object.add<TransitionCameraController>({._cameraPositionController = position, ._duration = 2});
    runFrames();
    // From 170 to -160 is 30 degrees across the date line, so halfway is 185, or -175. In the last
    // case both ways are 180 degrees long, and the flight goes by 80.
    const struct { float from, to, halfway; } cases[] = {{170, -160, -175}, {-170, 160, 175}, {-10, 170, 80}};
    for (const auto& [from, to, halfway] : cases) {
        position.setPosition(from, 0, 1);
        flights.startTransition({to, 40}, 0);
        runSeconds(1);
        EXPECT_TRUE(isAt(halfway, 20, 0.5f, 0.01f));
        runSeconds(1.1);
        EXPECT_TRUE(isAt(to, 40, 0));
        EXPECT_FALSE(flights.enabled());
    }

    // What an office's longitude of "2,3522" reads as.
    flights.startTransition({23522, 40}, 0);
    runSeconds(2.1);
    EXPECT_TRUE(isAt(122, 40, 0));
}

TEST_F(GlobeCamera, TheDemoCameraDrawsBackAndKeepsTurning) {
    position.setPosition(0, 40, 0.8f);
    object.add<InactivityCameraManager>({._cameraPositionController = position, ._targetLatitude = 20});
    runSeconds(1);
    // It turns by two degrees a second, while latitude and zoom approach their goals ever more
    // slowly; the wide tolerance allows for that curve.
    EXPECT_TRUE(isAt(-2, 25, 0.2f, 0.3f));
    runSeconds(4);
    EXPECT_TRUE(isAt(-10, 20, 0, 0.01f));
}

}  // namespace
}  // namespace kav::view::orbitalPage::camera
