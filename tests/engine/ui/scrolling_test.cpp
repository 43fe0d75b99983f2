/*
 * Checks that scroll views, scrollbars and sliders turn pointer input into positions. Touches are
 * given in pixels and positions read in canvas units, two pixels each, so a drag of 160 pixels
 * moves content by 80. The constructor builds everything but the control under test, which a test
 * adds with the values it needs. Time has to be run by hand for content to coast or spring back.
 */
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/ui_test.h"
#include "support/engine_test.h"
#include "support/pointer_actions.h"

namespace engine {
namespace {

using support::drag;
using support::touch;
using enum PointerPhase;

/// A view 200 units high in the lower left corner, at two pixels to a unit, on content of 1000 that is one big button.
class ScrollingTest : public support::EngineTest {
protected:
    ScrollingTest() {
        canvas.add<CanvasScaler>({.scaleFactor = 2});
        view.add<RectClip>();
        content.setAnchoring(alongEdge(Edge::Top, 1000));
        content.object().add<Image>();
        content.object().add<Button>().clicked.add([this] { ++clicks; });
    }

    ScrollView& addScrollView(ScrollViewValues values = {}) {
        values.content = content;
        return view.add<ScrollView>(values);
    }

    Scrollbar& addScrollbar() {
        SceneObject& bar = addBox(canvas, {100, 0, 10, 200});
        bar.add<Image>();
        handle = bar.addRect().rect();
        handle->setAnchoring(stretched());
        return bar.add<Scrollbar>({.handle = handle});
    }

    /// Starts a drag, which counts from where it is recognised, and holds it that many pixels higher.
    void pull(float pixels) {
        touch(Began, {50, 100});
        touch(Moved, {50, 120});
        // The finger then rests for half a second, so that letting go is no flick and the content
        // does not coast on.
        touch(Moved, {50, 120 + pixels});
        runSeconds(0.5);
    }
    // The point is that of the press, yet cancelling must not drag the content back there: the
    // unrestricted case still expects -50 afterwards.
    void letGo() { touch(Cancelled, {50, 100}); }

    // The content hangs from the view's top edge, so this is 0 at the start and grows as the
    // content moves up.
    float scrolled() const { return content.offsetMax().y; }

    SceneObject& canvas = addCanvas(root());
    SceneObject& view = addBox(canvas, {0, 0, 100, 200});
    RectTransform& content = view.addRect().rect();
    Handle<RectTransform> handle;
    int clicks = 0;
};

TEST_F(ScrollingTest, ContentFollowsOneFingerAndTheDragIsNoClick) {
    ScrollView& scroll = addScrollView();
    support::tap({50, 100});
    EXPECT_EQ(clicks, 1);

    pull(160);
    // The second finger travels 250 pixels over the same view and must change nothing. The first
    // leaves 80 units of the 800 that can be scrolled (1000 less the 200 in view), hence 1 - 80 /
    // 800 = 0.9.
    touch(Began, {50, 50}, 1);
    touch(Ended, {50, 300}, 1);
    touch(Ended, {50, 280});
    runSeconds(1);
    EXPECT_FLOAT_EQ(scrolled(), 80);
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.9f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollingTest, AFlickCoastsToRestAndAPressCatchesIt) {
    ScrollView& scroll = addScrollView();
    drag({50, 50}, {50, 250}, 0.25f);
    const float released = scrolled();
    runSeconds(4);
    // Some 400 units a second, less what the frame of the release took off, dying away in half a second.
    EXPECT_NEAR(scrolled() - released, 190, 20);
    EXPECT_EQ(scroll.velocity(), Vector2(0));

    drag({50, 50}, {50, 250}, 0.25f);
    const float caught = scrolled();
    // The tap lands while the content still coasts. It must stop it at once and not count as a
    // click on the button beneath.
    support::tap({50, 100});
    runSeconds(1);
    EXPECT_EQ(scrolled(), caught);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollingTest, WhatHappensPastTheEnd) {
    struct Case {
        ScrollMovement movement;
        float held;
        float settled;
    };
    // The pull is 50 units beyond the end, of which the elastic view gives way by less than half.
    // Unrestricted comes last because it leaves the content at -50, where a later case would
    // start.
    for (const Case& test : {Case{ScrollMovement::Elastic, -24.2f, 0}, Case{ScrollMovement::Clamped, 0, 0},
                             Case{ScrollMovement::Unrestricted, -50, -50}}) {
        ScrollView& scroll = addScrollView({.movement = test.movement});
        pull(-100);
        EXPECT_NEAR(scrolled(), test.held, 0.1);
        letGo();
        runSeconds(1);
        EXPECT_NEAR(scrolled(), test.settled, 0.001);

        // Once settled, the view must stop changing the scene, or every frame would count as a
        // change.
        const auto revision = engine().revision(ALL_LAYERS);
        runFrames(2);
        EXPECT_EQ(engine().revision(ALL_LAYERS), revision);
        // The next case adds another ScrollView to the same object, so this one must no longer
        // act.
        scroll.setEnabled(false);
    }
}

TEST_F(ScrollingTest, ShortContentRestsAtItsAnchorsWhateverItsPivot) {
    content.setPivot(Vector2(0.5f));
    content.attachToEdge(Edge::Top, 0, 50);
    Scrollbar& bar = addScrollbar();
    ScrollView& scroll = addScrollView({.verticalScrollbar = bar, .hidesScrollbar = true});
    pull(100);
    letGo();
    runSeconds(1);
    EXPECT_NEAR(scrolled(), 0, 0.001);
    EXPECT_EQ(scroll.verticalNormalizedPosition(), 1);
    EXPECT_FALSE(bar.object().activeSelf());
}

TEST_F(ScrollingTest, WheelStopsAtTheEndsAndChangesAreReportedOnce) {
    ScrollView& scroll = addScrollView();
    runFrames();
    std::vector<float> reported;
    scroll.valueChanged.add([&](Vector2 position) { reported.push_back(position.y); });

    // The first step pushes against the top and reports nothing. Two steps down give 0.89, which
    // is 88 of 800 units, and a hundred stop at 0. With vertical scrolling off the wheel is
    // ignored, but a position set by code still counts.
    for (const float steps : {1.f, -2.f, -100.f}) support::turnWheel({50, 100}, steps);
    scroll.setVertical(false);
    support::turnWheel({50, 100}, 1);
    scroll.setVerticalNormalizedPosition(0.5f);
    runFrames(3);
    EXPECT_EQ(reported, (std::vector{0.89f, 0.f, 0.5f}));
}

TEST_F(ScrollingTest, ScrollbarAndViewFollowEachOther) {
    ScrollView& scroll = addScrollView({.verticalScrollbar = addScrollbar()});
    scroll.setVerticalNormalizedPosition(0.25f);
    runFrames();
    // The view shows a fifth of the content, so the handle takes 80 of the bar's 400 pixels and
    // has 320 to travel. A quarter of that is 80.
    EXPECT_NEAR(screenRectOf(*handle).y, 80, 0.01);
    EXPECT_NEAR(screenRectOf(*handle).height, 80, 0.01);

    drag({210, 90}, {400, 250});  // By the handle's lower end, and off the bar.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.75f, 1e-4);
    // The drag rose 160 of 320 pixels, adding 0.5, and put the handle at 240. This tap on the bare
    // bar centres it on the point: (72 - 40) / 320 = 0.1.
    support::tap({210, 72});
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.1f, 1e-4);
}

TEST_F(ScrollingTest, SliderMapsItsLengthToItsRange) {
    SceneObject& bar = addBox(canvas, {200, 0, 100, 10});
    bar.add<Image>();
    RectTransform& fill = bar.addRect().rect();
    fill.setAnchoring(stretched());
    auto& slider = bar.add<Slider>({.fill = fill, .direction = Direction::RightToLeft, .minValue = 10, .maxValue = 20});

    // The bar spans pixels 400 to 600 and counts from the right: (600 - 550) / 200 is a quarter,
    // so 10 + 0.25 * 10 = 12.5. A drag past the left end stops at the maximum.
    support::tap({550, 10});
    EXPECT_FLOAT_EQ(slider.value(), 12.5f);
    EXPECT_EQ(screenRectOf(fill), (Rect{550, 0, 50, 20}));
    drag({550, 10}, {0, 10});
    EXPECT_EQ(slider.value(), 20);

    slider.setInteractable(false);
    support::tap({550, 10});
    EXPECT_EQ(slider.value(), 20);
}

}  // namespace
}  // namespace engine
