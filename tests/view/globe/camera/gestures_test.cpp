/*
 * Plays simulated fingers on the globe and checks what its interaction layer reports. The fixture
 * puts the collider and gestures on one scene object, and listen() adds a pinch gesture and the
 * layer, whose signals it gathers into counters and lists for the tests to read. It hands back the
 * pinch gesture, so that a test can attach listeners of its own. Positions are in screen pixels.
 */
#include <gmock/gmock.h>

#include "core/errors.h"
#include "engine/render/camera.h"
#include "engine/touch/colliders.h"
#include "engine/touch/gestures/simple_gestures.h"
#include "engine/touch/touch_manager.h"
#include "support/engine_test.h"
#include "support/pointer_actions.h"
#include "view/globe/gestures/earth_interaction_layer.h"
#include "view/globe/gestures/touch_distance_gesture.h"
#include "view/globe/gestures/touch_layers_manager.h"

namespace kav::services::inputs {
namespace {

using engine::PointerPhase;
using engine::Vector2;
using support::touch;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

class GlobeGestures : public support::EngineTest {
protected:
    GlobeGestures() {
        engine().setScreen({1000, 500, 254});  // 100 pixels to a centimetre.
        root().addChild().add<TouchLayersManager>({._orbitalViewCamera = root().addChild().add<engine::Camera>()});
        globe.add<engine::SphereCollider>(10.f);
        globe.add<engine::PanGesture>();
        globe.add<engine::LongPressGesture>();
    }

    template <class Pinch = SimpleTouchDistanceGesture>
    Pinch& listen() {
        auto& pinch = globe.add<Pinch>();
        auto& layer = globe.add<EarthInteractionLayer>();
        layer.tapped.add([this] { ++taps; });
        layer.scaled.add([this](float pixels) { spreads.push_back(pixels); });
        layer.panned.add([this](Vector2 delta) { panned += delta; });
        layer.longPressed.add([this](Vector2 place) { longPresses.push_back(place); });
        return pinch;
    }

    static void land(int finger, float x) { touch(PointerPhase::Began, {x, 200}, finger); }
    static void slide(int finger, float x) { touch(PointerPhase::Moved, {x, 200}, finger); }

    engine::SceneObject& globe = root().addChild("globe");
    int taps = 0;
    std::vector<float> spreads;
    Vector2 panned{0};
    std::vector<Vector2> longPresses;
};

TEST_F(GlobeGestures, NeitherALongPressNorADragIsATap) {
    globe.add<engine::TapGesture>();
    globe.add<engine::PressGesture>();
    listen();

    support::makeHand().longPress({300, 200});
    support::drag({100, 100}, {300, 350});
    EXPECT_EQ(taps, 0);
    EXPECT_THAT(longPresses, ElementsAre(Vector2(300, 200)));
    // Pans are reported as fractions of the screen: 200 of its 1000 pixels one way make 0.2, and
    // 250 of its 500 the other way make 0.5.
    EXPECT_LT(glm::distance(panned, Vector2(0.2f, 0.5f)), 1e-4);

    support::tap({300, 200});
    support::tap({300, 200});
    EXPECT_EQ(taps, 2);
}

TEST_F(GlobeGestures, APinchReportsEachMoveFromTheOneThatReachesTheThreshold) {
    auto& pinch = listen();
    int completed = 0;
    pinch.scaleStarted.add([] { throw core::InvalidOperationError("A listener fails"); });
    pinch.scaleCompleted.add([&] { ++completed; });

    land(0, 300);
    land(1, 500);
    // The fingers land 200 pixels apart. Here they come to 240 at the widest, and 120 pixels of
    // travel to and fro are not reported either.
    for (const float x : {540.f, 500.f, 520.f, 540.f}) slide(1, x);
    EXPECT_THAT(spreads, IsEmpty());

    slide(1, 560);
    slide(1, 550);
    // At 560 the fingers are 60 pixels wider than at landing, but only the step from 540 is
    // reported, not the whole 60.
    EXPECT_THAT(spreads, ElementsAre(20, -10));
    EXPECT_EQ(console.take("A listener fails"), 1);

    touch(PointerPhase::Ended, {550, 200}, 1);
    EXPECT_EQ(completed, 1);
    land(1, 500);
    slide(1, 520);
    EXPECT_EQ(spreads.size(), 2) << "the next pinch has to reach the threshold again";
}

TEST_F(GlobeGestures, TwoHandsPinchByTheirCentres) {
    listen<TouchDistanceGesture>();
    land(0, 100);
    land(1, 120);
    land(2, 600);
    land(3, 620);
    // The second hand's centre moves from 610 to 670, so the spread grows by 60, half of what the
    // finger itself travels.
    slide(3, 740);
    EXPECT_THAT(spreads, ElementsAre(FloatNear(60, 0.01f)));
}

}  // namespace
}  // namespace kav::services::inputs
