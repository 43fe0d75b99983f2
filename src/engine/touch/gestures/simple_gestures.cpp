/*
 * Decides when one finger has pressed, tapped, held or dragged. The still gestures note where and
 * when the finger came down and fail on leaving that place, so a tap or long press only has to
 * wait for the lift or the time. A pan measures from its own start and reports moves until the
 * number of fingers changes.
 */
#include "engine/touch/gestures/simple_gestures.h"

#include "engine/engine.h"

namespace engine {

namespace {

constexpr double SECONDS_TO_REST = 0.1;

}  // namespace

void PressGesture::touchesBegan(const Touches& touches) {
    setScreenPositions(centerOf(touches), centerOf(touches));
    setState(GestureState::Recognized);
}

double StillGesture::heldFor() const {
    return gameTime() - _startTime;
}

void StillGesture::touchesBegan(const Touches& touches) {
    // The active touches already include the new ones, so this also catches two fingers that land
    // together.
    if (activeTouches().size() > 1) return setState(GestureState::Failed);
    _start = centerOf(touches);
    _startTime = gameTime();
    setScreenPositions(_start, _start);
}

void StillGesture::touchesMoved(const Touches& touches) {
    setScreenPositions(centerOf(touches), previousCenterOf(touches));
    if (glm::distance(screenPosition(), _start) > pixelsIn(_distanceLimit)) setState(GestureState::Failed);
}

void TapGesture::touchesEnded(const Touches&) {
    setState(GestureState::Recognized);
}

void LongPressGesture::whileTouched() {
    if (heldFor() < _timeToPress) return;
    // Needed here because `setState` claims only for a gesture under way, and this one goes
    // straight to Recognized.
    claimTouches();
    setState(GestureState::Recognized);
}

void PanGesture::onFingerCountChanged() {
    _start = centerOf(activeTouches());
    // Ends the pan; the base class then restarts it with the fingers left, which must pass the
    // threshold again.
    if (isUnderWay()) setState(GestureState::Recognized);
}

void PanGesture::touchesMoved(const Touches& touches) {
    if (activeTouches().size() != 1) return;
    const Vector2 position = centerOf(touches);
    if (!isUnderWay() && glm::distance(position, _start) < pixelsIn(_movementThreshold)) return;
    _lastMoveTime = gameTime();
    // Continues from the last reported position, so successive reports join up without a gap.
    setScreenPositions(position, isUnderWay() ? screenPosition() : _start);
    setState(isUnderWay() ? GestureState::Changed : GestureState::Began);
}

void PanGesture::whileTouched() {
    const bool toldOfRest = screenPosition() == previousScreenPosition();
    if (!isUnderWay() || toldOfRest || gameTime() - _lastMoveTime < SECONDS_TO_REST) return;
    // Equal positions double as the mark that rest was reported, so it is told once until the next
    // move.
    setScreenPositions(screenPosition(), screenPosition());
    setState(GestureState::Changed);
}

}  // namespace engine
