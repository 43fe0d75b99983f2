/*
 * Follows the distance between two points from move to move and starts the gesture once the summed
 * change reaches a threshold. State changes then become the scale events. The grouped variant runs
 * the same code on the centres of two clusters, so it updates the clusters before handing touches
 * to the base.
 */
#include "view/globe/gestures/touch_distance_gesture.h"

#include <cmath>

#include "engine/platform/console.h"

namespace kav::services::inputs {

using engine::GestureState;
using engine::Touches;
using engine::Vector2;

namespace {

constexpr float LEAST_SPREAD = 0.00001f;

void raiseGuarded(const core::Event<>& event) {
    engine::console::guarded([&] { event.raise(); });
}

}  // namespace

void SimpleTouchDistanceGesture::touchesMoved(const Touches& touches) {
    if (!hasTwoPoints() || !concerns(touches)) return;
    const Vector2 a = pointPosition(0);
    const Vector2 b = pointPosition(1);
    if (glm::distance(a, b) < minPointsDistanceInPixels()) return;

    const Vector2 previousA = previousPointPosition(0);
    const Vector2 previousB = previousPointPosition(1);
    const float spread = glm::distance(a, b) - glm::distance(previousA, previousB);
    // The threshold test stands first because it also adds to the buffer, which even the tiniest
    // changes must reach.
    if (!passesThreshold(spread) || std::abs(spread) <= LEAST_SPREAD) return;

    setCenters((a + b) * 0.5f, (previousA + previousB) * 0.5f);
    // Stored before the state changes, so that a listener to scaled reads the value of this move.
    _localDeltaScale = spread;
    setState(isUnderWay() ? GestureState::Changed : GestureState::Began);
}

bool SimpleTouchDistanceGesture::passesThreshold(float spread) {
    if (_isScaling) return true;
    // The sum is signed, so trembling cancels out: with a threshold of 20 pixels, +12, -5 and +13
    // start the pinch, while +12 and -12 leave it at zero. Once started, every change passes until
    // reset.
    _scalingBuffer += spread;
    _isScaling = std::abs(_scalingBuffer) >= pixelsIn(_scalingThreshold);
    return _isScaling;
}

void SimpleTouchDistanceGesture::onBegan() {
    raiseGuarded(scaleStarted);
    // The move that starts the pinch also carries a change, which would be lost if only the start
    // were raised.
    raiseGuarded(scaled);
}

void SimpleTouchDistanceGesture::onChanged() {
    raiseGuarded(scaled);
}

void SimpleTouchDistanceGesture::onRecognized() {
    raiseGuarded(scaleCompleted);
}

void SimpleTouchDistanceGesture::onFailed() {
    // A gesture that fails while still only possible never raised scaleStarted, so it raises no
    // completion either.
    if (previousState() != GestureState::Possible) raiseGuarded(scaleCompleted);
}

void SimpleTouchDistanceGesture::reset() {
    TwoPointGesture::reset();
    _scalingBuffer = 0;
    _isScaling = false;
}

void SimpleTouchDistanceGesture::restart() {
    TwoPointGesture::restart();
    _localDeltaScale = 0;
}

void TouchDistanceGesture::setMinPointsDistance(float centimeters) {
    SimpleTouchDistanceGesture::setMinPointsDistance(centimeters);
    // The clusters take pixels, so the base must have the new centimetres before they are
    // converted.
    _clusters.setMinPointsDistance(minPointsDistanceInPixels());
}

void TouchDistanceGesture::touchesBegan(const Touches& touches) {
    _clusters.addPoints(touches);
}

void TouchDistanceGesture::touchesMoved(const Touches& touches) {
    // The centres must be worked out afresh before the base compares them.
    _clusters.invalidate();
    SimpleTouchDistanceGesture::touchesMoved(touches);
}

void TouchDistanceGesture::touchesEnded(const Touches& touches) {
    _clusters.removePoints(touches);
    SimpleTouchDistanceGesture::touchesEnded(touches);
}

void TouchDistanceGesture::reset() {
    SimpleTouchDistanceGesture::reset();
    _clusters.removeAllPoints();
}

}  // namespace kav::services::inputs
