/*
 * Checks which UI object a pointer finds and which events it then raises. The fixture holds a
 * canvas and one list of names, to which buttons and triggers append while a test sends touches,
 * taps or wheel turns. The expected list therefore fixes the order of events too. takeHeard
 * empties it, so that the next expectation covers just the input since then.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/ui_test.h"
#include "support/engine_test.h"
#include "support/pointer_actions.h"

namespace engine {
namespace {

using support::tap;
using support::touch;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum PointerPhase;

class PointerTest : public support::EngineTest {
protected:
    // The Image is what makes the box a hit target, as addBox alone gives a rectangle without a
    // graphic.
    static SceneObject& addTarget(SceneObject& parent, const Rect& place, const std::string& name = "target") {
        return addBox(parent, place, name).add<Image>().object();
    }

    Button& addButton(SceneObject& parent, const Rect& place, const std::string& name) {
        auto& button = addTarget(parent, place, name).add<Button>();
        button.clicked.add([this, name] { heard.push_back(name); });
        return button;
    }

    void listenTo(SceneObject& object) {
        auto& trigger = object.add<EventTrigger>();
        const std::vector<std::pair<EventTrigger::Event*, const char*>> events{
            {&trigger.entered, "enter"}, {&trigger.exited, "exit"},   {&trigger.pressed, "down"},
            {&trigger.released, "up"},   {&trigger.clicked, "click"}, {&trigger.dragBegan, "begin"},
            {&trigger.dragged, "drag"},  {&trigger.dragEnded, "end"}, {&trigger.scrolled, "scroll"}};
        for (const auto& named : events) named.first->add([this, name = named.second] { heard.emplace_back(name); });
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    SceneObject& canvas = addCanvas(root());
    std::vector<std::string> heard;
};

TEST_F(PointerTest, TheTopmostGraphicThatTakesPointersIsHit) {
    SceneObject& below = addTarget(canvas, {0, 0, 100, 100});
    // The holder is 20 wide and its child 100, so the point at 50 lies outside the holder but on
    // the child. A clip on the holder therefore cuts the child off at that point.
    SceneObject& holder = addBox(canvas, {0, 0, 20, 20});
    SceneObject& above = addTarget(holder, {0, 0, 100, 100});
    const Vector2 point(50, 50);
    EXPECT_EQ(uiObjectAt(point), &above);
    EXPECT_EQ(uiObjectAt({101, 50}), nullptr);

    // Each entry puts above out of reach when given true and brings it back when given false. The
    // clip stays on the holder, disabled, while the last entry runs.
    const std::vector<std::function<void(bool)>> waysOut{
        [&](bool out) { above.get<Image>().setRaycastTarget(!out); },
        [&](bool out) { above.get<Image>().setEnabled(!out); },
        [&](bool out) { holder.setActive(!out); },
        [&](bool out) {
            holder.rect().setLocalScale({out ? 0 : 1, 1, 1});
        },
        [&](bool out) { out ? void(holder.add<RectClip>()) : holder.get<RectClip>().setEnabled(false); },
        [&](bool out) {
            // Only the blocking of rays is given back. The group's first value stays 0, and above
            // has to be hit all the same.
            out ? void(holder.add<CanvasGroup>({0, false})) : holder.get<CanvasGroup>().setBlocksRaycasts(true);
        },
    };
    for (size_t i = 0; i < waysOut.size(); ++i) {
        waysOut[i](true);
        EXPECT_EQ(uiObjectAt(point), &below) << i;
        waysOut[i](false);
        EXPECT_EQ(uiObjectAt(point), &above) << i;
    }
}

TEST_F(PointerTest, CanvasesAreHitByOrderAndThroughTheirCamera) {
    SceneObject& top = addTarget(addCanvas(root(), {.sortingOrder = 1}), {0, 0, 10, 10});
    addTarget(addCanvas(root()), {0, 0, 10, 10});
    EXPECT_EQ(uiObjectAt({5, 5}), &top);

    // The viewport is the right half of the screen, with its middle at 0.75 of the width: 960 of
    // 1280 pixels. The point at 640 is on its left edge, clear of the marker.
    auto& camera = root().addChild().add<Camera>({._orthographic = true, ._viewport = {0.5f, 0, 0.5f, 1}});
    SceneObject& marker = addCanvas(root(), {.camera = camera, .sortingOrder = 9}).addRect().add<Image>().object();
    EXPECT_EQ(uiObjectAt({640, 400}), nullptr);
    EXPECT_EQ(uiObjectAt({960, 400}), &marker);
    EXPECT_NEAR(support::centerOf(marker).x, 960, 0.01);

    // A canvas without a camera is hit before one with a camera, even one of order 9.
    SceneObject& cover = addTarget(canvas, {950, 390, 20, 20});
    EXPECT_EQ(uiObjectAt({960, 400}), &cover);
}

TEST_F(PointerTest, EventsRiseToTheFirstHandler) {
    SceneObject& parent = addTarget(canvas, {0, 0, 200, 200});
    listenTo(parent);
    addTarget(parent, {0, 0, 50, 50});

    tap({10, 10});
    EXPECT_THAT(takeHeard(), ElementsAre("enter", "down", "up", "click", "exit"));

    touch(Began, {10, 10});
    touch(Moved, {13, 10});
    touch(Moved, {100, 10});
    // At 100 the finger had left the child but not the parent, so the exit comes only here, at
    // 300, past the parent's 200. This last step still counts as a drag before the release and the
    // end, and gives no click.
    touch(Ended, {300, 10});
    EXPECT_THAT(takeHeard(), ElementsAre("enter", "down", "begin", "drag", "exit", "drag", "up", "end"));

    // The parent's handler uses the step up, so the input has none left to report. At 300 nothing
    // takes the wheel and the step remains.
    support::turnWheel({10, 10}, 1);
    EXPECT_THAT(takeHeard(), ElementsAre("enter", "scroll"));
    EXPECT_EQ(input().wheelSteps(), 0);
    support::turnWheel({300, 10}, 1);
    EXPECT_THAT(takeHeard(), ElementsAre("exit"));
    EXPECT_EQ(input().wheelSteps(), 1);
}

TEST_F(PointerTest, WhatIsNoClick) {
    Button& button = addButton(canvas, {0, 0, 100, 100}, "button");
    const Vector2 inside(10, 10);
    // The endings share one button, so each must leave it usable for the next, and the one that
    // destroys it has to come last.
    const std::vector<std::function<void()>> endings{
        [] {
            touch(Ended, {200, 10});
        },
        [&] { touch(Cancelled, inside); },
        [&] {
            input().claim(0);
            touch(Ended, inside);
        },
        [&] {
            button.setInteractable(false);
            touch(Ended, inside);
            button.setInteractable(true);
        },
        [&] {
            destroy(button.object());
            runFrames();
            touch(Ended, inside);
        },
    };
    for (const auto& ending : endings) {
        // This tap proves that the button still clicks. Its entry must be the only one heard, so
        // the press that follows has added nothing.
        tap(inside);
        touch(Began, inside);
        ending();
        EXPECT_THAT(takeHeard(), ElementsAre("button"));
    }
}

TEST_F(PointerTest, AHandlerOfPressesKeepsClicksFromItsParents) {
    SceneObject& outer = addButton(canvas, {0, 0, 100, 100}, "outer").object();
    // The Selectable reports nothing itself, but by taking the press it keeps the outer button
    // silent. Once disabled, it lets the press through.
    auto& blocker = addTarget(outer, {0, 0, 50, 50}).add<Selectable>();
    tap({10, 10});
    EXPECT_THAT(takeHeard(), IsEmpty());

    blocker.setEnabled(false);
    tap({10, 10});
    EXPECT_THAT(takeHeard(), ElementsAre("outer"));
}

TEST_F(PointerTest, FingersAreFollowedApart) {
    addButton(canvas, {0, 0, 100, 100}, "left");
    addButton(canvas, {100, 0, 100, 100}, "right");
    touch(Began, {10, 10}, 0);
    touch(Began, {110, 10}, 1);
    touch(Ended, {110, 10}, 1);
    touch(Ended, {10, 10}, 0);
    EXPECT_THAT(heard, ElementsAre("right", "left"));
}

TEST_F(PointerTest, ASelectableTintsItsTargetByState) {
    const Tints tints{.hovered = Color::hex(0x00FF00), .pressed = Color::hex(0xFF0000), .disabled = TRANSPARENT};
    SceneObject& object = addTarget(canvas, {0, 0, 100, 100});
    auto& selectable = object.add<Selectable>({.tints = tints});
    const auto settledTint = [&] {
        runSeconds(0.2);
        return object.get<Image>().tint();
    };

    touch(Moved, {10, 10}, MOUSE_POINTER);
    EXPECT_EQ(settledTint(), tints.hovered);
    touch(Began, {10, 10}, MOUSE_POINTER);
    EXPECT_EQ(settledTint(), tints.pressed);

    // The release comes while the object is inactive. It must not return still pressed, nor
    // hovered, as the pointer is then at 200, outside its 100.
    object.setActive(false);
    touch(Ended, {200, 10}, MOUSE_POINTER);
    object.setActive(true);
    EXPECT_EQ(settledTint(), tints.normal);

    // Back before the fade has taken a step.
    selectable.setInteractable(false);
    selectable.setInteractable(true);
    EXPECT_EQ(settledTint(), tints.normal);
    selectable.setInteractable(false);
    EXPECT_EQ(settledTint(), tints.disabled);
}

}  // namespace
}  // namespace engine
