/*
 * Moves simulated fingers and a mouse over a small scene and checks which gestures answer, then
 * tests input sources, collider hits and the clustering of touches more directly. The fixture
 * attaches named listeners to the gestures, and they write to one shared list in the order the
 * events arrive. takeHeard() joins that list and empties it, so a comparison covers just what was
 * heard since the one before. Gestures that need several fingers are driven by two hands whose
 * presses overlap in time.
 */
#include "core/errors.h"
#include "core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/touch/colliders.h"
#include "engine/touch/gestures/clusters.h"
#include "engine/touch/gestures/simple_gestures.h"
#include "engine/touch/gestures/two_point_gesture.h"
#include "engine/touch/input_sources.h"
#include "engine/touch/touch_layers.h"
#include "engine/touch/touch_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_touch_layer.h"
#include "support/engine_test.h"
#include "support/pointer_actions.h"

namespace engine {
namespace {

// A minimal two-finger gesture. It sums how far the two points move apart and announces itself
// once when it begins, not on each later move.
class Spread final : public TwoPointGesture {
public:
    core::Event<> spread;
    float total = 0;

private:
    void touchesMoved(const Touches& touches) override {
        // Moves with one finger down, or of touches that belong to other gestures, must neither
        // change the sum nor start the gesture.
        if (!hasTwoPoints() || !concerns(touches)) return;
        // The change since the last positions is positive when the fingers part: going from 120 to
        // 140 pixels apart adds 20.
        total += glm::distance(pointPosition(0), pointPosition(1)) -
                 glm::distance(previousPointPosition(0), previousPointPosition(1));
        // The centre is set before the state, so whoever is told of the new state already reads
        // the new centre. The position held until now is read as an argument, before the call can
        // replace it.
        setCenters((pointPosition(0) + pointPosition(1)) / 2.f, screenPosition());
        setState(isUnderWay() ? GestureState::Changed : GestureState::Began);
    }
    void onBegan() override { spread.raise(); }
};

// Pixel positions on a screen of 1280 by 800: GLOBE is its middle, and the other three lie 100
// pixels away from it, near enough that the globe is still behind them.
const Vector2 GLOBE{640, 400};
const Vector2 MARKER{540, 400};
const Vector2 ICON{740, 400};
const Vector2 PANEL{640, 500};

/// A globe, with a marker that takes clicks, an icon that takes taps and a panel in front of it.
class GestureTest : public support::EngineTest {
protected:
    // The globe member is initialised before this body runs, so it can be equipped here. The
    // camera stands 2 units in front of it.
    GestureTest() {
        SceneObject& camera = root().addChild("camera");
        camera.transform().setLocalPosition({0, 0, -2});
        camera.add<Camera>();
        // The canvas layer is added ahead of the camera's. The tests depend on the canvas winning,
        // since the panel has to keep touches from the globe behind it.
        touchManager().addLayer(root().addChild().add<UiTouchLayer>());
        touchManager().addLayer(camera.add<CameraTouchLayer>());

        globe.add<SphereCollider>();
        addCameraGestures(globe);
        listen(globe.add<PressGesture>().pressed, "globe press");
        listen(globe.add<TapGesture>().tapped, "globe tap");

        SceneObject& canvas = root().addRect("canvas");
        canvas.add<Canvas>();
        SceneObject& markers = canvas.addRect("markers");
        // The parent of the marker and the icon has the camera gestures, so a drag that starts on
        // either child is heard as "markers pan".
        addCameraGestures(markers);
        listen(square(markers, MARKER).add<Button>().clicked, "marker click");
        listen(square(markers, ICON).add<TapGesture>().tapped, "icon tap");
        // The panel hangs directly under the canvas, with no gesture on itself or above it. It
        // takes touches and nothing answers.
        square(canvas, PANEL);
        runFrames();
    }

    static SceneObject& square(SceneObject& parent, Vector2 screenPosition) {
        SceneObject& object = parent.addRect();
        // The offset counts from the centre of the parent, hence the subtraction: MARKER becomes
        // (-100, 0). With 80 pixels to a side, that square covers x from 500 to 580.
        object.rect().setAnchoring({.anchoredPosition = screenPosition - GLOBE, .sizeDelta = {80, 80}});
        object.add<Image>();
        return object;
    }

    void addCameraGestures(SceneObject& object) {
        listen(object.add<PanGesture>().panned, object.name() + " pan");
        listen(object.add<LongPressGesture>().longPressed, object.name() + " long press");
        listen(object.add<Spread>().spread, object.name() + " spread");
    }

    void listen(core::Event<>& event, const std::string& name) {
        event.add([this, name] {
            // A pan is raised again for every step, so an unbroken run of the same pan is noted
            // once. Other events are noted each time, which lets a test count two spreads.
            if (!name.ends_with("pan") || heard.empty() || heard.back() != name) heard.push_back(name);
        });
    }

    std::string takeHeard() { return core::join(std::exchange(heard, {}), ", "); }

    std::vector<std::string> heard;
    SceneObject& globe = root().addChild("globe");
    Hand hand = support::makeHand();
    Hand other = support::makeHand(1);
};

TEST_F(GestureTest, EachTouchGoesToWhatLiesOnTop) {
    const struct {
        Vector2 place;
        const char* tap;
        const char* drag;
        const char* longPress;
    } cases[] = {
        {GLOBE, "globe press, globe tap", "globe press, globe pan", "globe press, globe long press"},
        {MARKER, "marker click", "markers pan", "markers long press"},
        {ICON, "icon tap", "markers pan", "markers long press"},
        {PANEL, "", "", ""},
        {{5, 5}, "", "", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.place.x << ", " << each.place.y);
        // Three pixels in a tenth of a second still make a tap. The 15 pixels below are enough for
        // a pan, which must then suppress the tap or click.
        hand.drag(each.place, each.place + Vector2(3, 0), 0.1f);
        EXPECT_EQ(takeHeard(), each.tap);
        hand.drag(each.place, each.place + Vector2(15, 0), 0.4f);
        EXPECT_EQ(takeHeard(), each.drag);
        hand.longPress(each.place);
        EXPECT_EQ(takeHeard(), each.longPress);
    }
    // A touch stays with what it began on: sliding from the panel onto the globe wakes nothing
    // there.
    hand.drag(PANEL, GLOBE);
    EXPECT_EQ(takeHeard(), "");
}

TEST_F(GestureTest, ThresholdsAreCentimetres) {
    // At 400 dots per inch, 30 pixels are 30 / 400 * 2.54 = 0.19 cm, still a tap, though half as
    // many pixels make a pan on the screen of the test above.
    engine().setScreen({1280, 800, 400});
    hand.drag(GLOBE, GLOBE + Vector2(30, 0));
    EXPECT_EQ(takeHeard(), "globe press, globe tap");
}

TEST_F(GestureTest, APanReportsTheWholeWayAndThenTheRest) {
    auto& pan = globe.get<PanGesture>();
    std::vector<Vector2> steps;
    pan.panned.add([&] { steps.push_back(pan.normalizedScreenPosition() - pan.previousNormalizedScreenPosition()); });
    hand.press(GLOBE);
    hand.moveTo(GLOBE + Vector2(128, -40), 0.5f);
    hand.hold(1);

    Vector2 total{0};
    for (const Vector2 step : steps) total += step;
    // 128 of 1280 pixels is 0.1 and -40 of 800 is -0.05. The sum reaches this only if the distance
    // covered before the pan was recognised is reported too.
    EXPECT_LT(glm::distance(total, Vector2(0.1f, -0.05f)), 1e-5);
    // Once the finger rests, a single event with a zero step follows, and holding on for a second
    // adds no more.
    EXPECT_EQ(steps.back(), Vector2(0));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), Vector2(0)), 1);
}

// The second finger lands on the marker, yet goes to the globe because the first one is already
// panning it; no marker event may be heard.
TEST_F(GestureTest, ASecondFingerTurnsAPanIntoAPinchEvenOnAMarker) {
    hand.press(GLOBE);
    hand.moveTo(GLOBE + Vector2(20, 0));
    // Each round widens the gap from 660 - 540 = 120 to 660 - 520 = 140 pixels, so two rounds add
    // up to 40. Lifting the second finger ends a spread, and the next press begins a new one.
    for (int time = 0; time < 2; ++time) {
        other.press(MARKER);
        other.moveTo(MARKER - Vector2(20, 0), 0.1f);
        other.release();
    }
    EXPECT_NEAR(globe.get<Spread>().total, 40, 1e-3);
    // The centre is 50 of the 400 pixels that span 30 degrees to the left, and the plane is 2 away.
    EXPECT_NEAR(globe.get<Spread>().worldCenter().x, -2 * std::tan(PI / 6) / 8, 1e-4);
    hand.moveTo(GLOBE);
    hand.release();
    EXPECT_EQ(takeHeard(), "globe press, globe pan, globe spread, globe spread, globe pan");
}

TEST_F(GestureTest, AnInterruptedTouchIsNoTapAndTheNextOneIs) {
    hand.press(GLOBE);
    input().feedPointer(0, PointerPhase::Cancelled, GLOBE);
    runFrames();

    hand.press(GLOBE);
    // Switching the globe off, even for a moment, drops the touch it holds, so the release that
    // follows is no tap.
    globe.setActive(false);
    globe.setActive(true);
    hand.release();
    EXPECT_EQ(takeHeard(), "globe press, globe press");

    // This listener runs after the fixture's own. Its exception is reported to the console and
    // must not stop the tap from being recognised.
    globe.get<PressGesture>().pressed.add([] { throw core::Error("bad listener"); });
    hand.tap(GLOBE);
    EXPECT_EQ(takeHeard(), "globe press, globe tap");
    EXPECT_EQ(console.take("bad listener"), 1);

    hand.press(GLOBE);
    // The globe goes while it is pressed. Holding and releasing afterwards must raise nothing, and
    // the reference may not be used from here on.
    destroy(globe);
    hand.hold(1);
    hand.release();
    EXPECT_EQ(takeHeard(), "globe press");
    EXPECT_EQ(console.take("bad listener"), 1);
}

TEST_F(GestureTest, SourcesChooseThePointersThatBecomeTouches) {
    auto& touchSource = root().addChild().add<TouchInputSource>();
    auto& mouseSource = root().addChild().add<MouseInputSource>();
    Hand mouse = support::makeHand(MOUSE_POINTER);
    std::vector<int> began;
    touchManager().touchesBegan.add([&](const Touches& touches) { began.push_back(touches.at(0)->id); });

    const struct {
        bool touch;
        bool mouse;
        bool simulate;
        std::vector<int> began;
    } cases[] = {
        {true, false, false, {0}},
        {false, true, false, {MOUSE_POINTER}},
        {false, true, true, {0, MOUSE_POINTER}},
        {true, true, true, {0, MOUSE_POINTER}},
        {false, false, true, {}},
    };
    // With simulation on, the mouse source alone also delivers the finger, as touch 0. With both
    // sources on, that finger must still begin only once, and with neither on, simulation has
    // nothing to work through.
    for (const auto& each : cases) {
        touchSource.setEnabled(each.touch);
        mouseSource.setEnabled(each.mouse);
        input().setSimulateMouseWithTouches(each.simulate);
        hand.tap(PANEL);
        mouse.tap(PANEL);
        EXPECT_EQ(std::exchange(began, {}), each.began) << each.touch << each.mouse << each.simulate;
    }
}

TEST_F(GestureTest, TheNearestColliderIsHitAlsoFromInside) {
    SceneObject& sky = root().addChild("sky");
    // The camera is inside this sphere, so its surface can only be hit from within. It lies behind
    // everything else and catches rays that miss the rest.
    sky.add<SphereCollider>(50.f);
    SceneObject& box = root().addChild("box");
    box.add<BoxCollider>();
    // The box is 0.5 in front of the camera. There, the ray through pixel 120 is 0.5 * tan(30
    // degrees) * 280 / 400 = 0.20 below the axis, which is where the box sits.
    box.transform().setLocalPosition({0, -0.2f, -1.5f});
    box.transform().setLocalScale({0.1f, 0.1f, 0.1f});

    EXPECT_EQ(touchManager().probe({5, 5}).target.get(), &sky);
    EXPECT_EQ(touchManager().probe(GLOBE).target.get(), &globe);
    EXPECT_EQ(touchManager().probe({640, 120}).target.get(), &box);
    // A box shrunk to nothing is passed through, and the globe behind it is hit.
    box.transform().setLocalScale({0, 0, 0});
    EXPECT_EQ(touchManager().probe({640, 120}).target.get(), &globe);
}

TEST(ClustersTest, SortsTouchesIntoTwoHands) {
    const auto at = [](float x) { return std::make_shared<TouchPoint>(TouchPoint{0, {x, 0}, {x, 5}}); };
    const auto far = at(300);
    Clusters clusters;
    clusters.setMinPointsDistance(50);
    // These three lie within 20 of each other, less than the minimum of 50, so there is one group
    // and asking for a centre throws.
    clusters.addPoints({at(0), at(10), at(20)});
    EXPECT_FALSE(clusters.hasClusters());
    EXPECT_THROW(clusters.centerPosition(0), core::InvalidOperationError);

    // Now {0, 10, 20} and {300, 280} are apart, with centres at 10 and 290.
    clusters.addPoints({far, at(280)});
    EXPECT_EQ(clusters.centerPosition(0), Vector2(10, 0));
    EXPECT_EQ(clusters.previousCenterPosition(1), Vector2(290, 5));

    // The point is shared and moved in place, so the clusters are told to work out their result
    // anew: (400 + 280) / 2 = 340.
    far->position.x = 400;
    clusters.invalidate();
    EXPECT_EQ(clusters.centerPosition(1), Vector2(340, 0));
    clusters.removePoints({far});
    EXPECT_EQ(clusters.centerPosition(1), Vector2(280, 0));
}

}  // namespace
}  // namespace engine
