/*
 * Turns test actions into input events and then runs frames of 1/60 s on a manual clock, so
 * gestures see time pass evenly.
 */
#include "support/pointer_actions.h"

#include "engine/platform/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace support {

using namespace engine;

namespace {

constexpr double FRAMES_PER_SECOND = 60;

void runFrame() {
    // The cast to a reference throws std::bad_cast when the platform has another clock.
    dynamic_cast<ManualClock&>(*platform().clock).advance(1 / FRAMES_PER_SECOND);
    Engine::current().runFrame();
}

}  // namespace

Hand makeHand(int pointer) {
    return Hand(runFrame, pointer);
}

Vector2 centerOf(const SceneObject& object) {
    forceLayout();
    return screenRectOf(object.rect()).center();
}

void touch(PointerPhase phase, Vector2 point, int pointer) {
    input().feedPointer(pointer, phase, point);
    // One frame runs in any case, and more follow while input is pending, so the next event finds
    // none left over.
    do runFrame();
    while (input().hasPending());
}

void tap(Vector2 point) {
    touch(PointerPhase::Began, point);
    touch(PointerPhase::Ended, point);
}

void tap(const SceneObject& object) {
    tap(centerOf(object));
}

void drag(Vector2 from, Vector2 to, float seconds) {
    makeHand().drag(from, to, seconds);
}

void turnWheel(Vector2 point, float steps) {
    input().feedPointer(MOUSE_POINTER, PointerPhase::Moved, point);
    input().feedWheel(steps);
    runFrame();
}

}  // namespace support
