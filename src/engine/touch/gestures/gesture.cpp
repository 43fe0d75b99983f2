/*
 * Drives a gesture through its states. Touches come in through `receive`, which updates the active
 * ones, calls the matching touch hook and then settles; `tick` calls the hook for each frame.
 * Those hooks decide on a state and call `setState`, which in turn calls the hook of that state.
 * Once a gesture is over, its touch hooks are silent until it has been reset.
 */
#include "engine/touch/gestures/gesture.h"

#include <utility>

#include "engine/platform/console.h"
#include "engine/touch/touch_manager.h"

namespace engine {

namespace {

Vector2 screenSize() {
    return {screen().width, screen().height};
}

}  // namespace

Vector2 Gesture::normalizedScreenPosition() const {
    return _position / screenSize();
}

Vector2 Gesture::previousNormalizedScreenPosition() const {
    return _previousPosition / screenSize();
}

void Gesture::setState(GestureState state) {
    _previousState = std::exchange(_state, state);
    const bool won = state == GestureState::Began || state == GestureState::Recognized;
    // The award comes before the state's hook, so its effect on other gestures precedes anything a
    // listener does. Observers skip it and so disturb no one.
    if (won && _kind != Kind::Observer) touchManager().award(*this);
    if (isUnderWay()) claimTouches();

    switch (state) {
        case GestureState::Possible: break;
        case GestureState::Began: return onBegan();
        case GestureState::Changed: return onChanged();
        case GestureState::Recognized: return onRecognized();
        case GestureState::Failed: return onFailed();
        case GestureState::Cancelled: return onCancelled();
    }
}

void Gesture::setScreenPositions(Vector2 position, Vector2 previousPosition) {
    _position = position;
    _previousPosition = previousPosition;
}

void Gesture::claimTouches() const {
    for (const Touch& touch : _touches) input().claim(touch->id);
}

float Gesture::pixelsIn(float centimeters) {
    return centimeters * touchManager().dotsPerCentimeter();
}

void Gesture::reset() {
    _previousState = std::exchange(_state, GestureState::Possible);
}

void Gesture::restart() {
    reset();
    // Passes a copy, because a hook can lead to `onDisabled`, which clears `_touches` while the
    // argument is still in use.
    touchesBegan(Touches(_touches));
}

void Gesture::onDisabled() {
    // Cancels while the touches are still there for `onCancelled` to read. The guard lets the
    // clearing below go ahead even if a listener throws.
    if (isUnderWay()) console::guarded([this] { setState(GestureState::Cancelled); });
    _touches.clear();
    reset();
}

void Gesture::receive(PointerPhase phase, Touches touches) {
    // A gesture that was disabled meanwhile has let go of its touches.
    if (phase != PointerPhase::Began) std::erase_if(touches, [this](const Touch& t) { return !contains(_touches, t); });
    if (touches.empty() || !isActiveAndEnabled()) return;

    // The active touches change before the hook runs: `touchesBegan` already counts the new ones,
    // and `touchesEnded` sees only those that remain. This goes on when the gesture is over, since
    // `settle` has to notice the last one lifting.
    if (phase == PointerPhase::Began) _touches.insert(_touches.end(), touches.begin(), touches.end());
    if (phase == PointerPhase::Ended || phase == PointerPhase::Cancelled)
        std::erase_if(_touches, [&](const Touch& touch) { return contains(touches, touch); });
    // Fingers that come together are never clicks, even if they stay still.
    if (_kind == Kind::Lasting && _touches.size() > 1) claimTouches();

    if (!isOver()) console::guarded([&] { callHook(phase, touches); });
    settle();
}

void Gesture::callHook(PointerPhase phase, const Touches& touches) {
    switch (phase) {
        case PointerPhase::Began: return touchesBegan(touches);
        case PointerPhase::Moved: return touchesMoved(touches);
        case PointerPhase::Ended: return touchesEnded(touches);
        // One cancelled touch cancels the whole gesture, even with others still down. A lasting
        // gesture then restarts with those in `settle`.
        case PointerPhase::Cancelled: return setState(GestureState::Cancelled);
    }
}

void Gesture::tick() {
    if (!_touches.empty() && !isOver()) console::guarded([this] { whileTouched(); });
}

void Gesture::yield() {
    // Only an undecided gesture yields; one that has already been recognised keeps its state.
    if (_kind == Kind::Momentary && _state == GestureState::Possible)
        console::guarded([this] { setState(GestureState::Failed); });
}

void Gesture::settle() {
    // Comes first, so that a lasting gesture without touches is reset and not restarted. No state
    // hook runs on a reset, so a gesture under way has to report its end in `touchesEnded`.
    if (_touches.empty())
        reset();
    else if (_kind == Kind::Lasting && isOver())
        console::guarded([this] { restart(); });
}

}  // namespace engine
