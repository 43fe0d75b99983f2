/*
 * Gives gestures of two points their shared parts: which touches matter, where the centre lies on
 * screen and in the world, and how the gesture ends when a point is lost.
 */
#include "engine/touch/gestures/two_point_gesture.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/touch/touch_layers.h"

namespace engine {

bool TwoPointGesture::concerns(const Touches& touches) const {
    const Touches& active = activeTouches();
    // Looks at the first two active touches only; the size check keeps the iterator within a
    // shorter list.
    return std::any_of(active.begin(), active.size() > 2 ? active.begin() + 2 : active.end(),
                       [&](const Touch& touch) { return contains(touches, touch); });
}

void TwoPointGesture::setCenters(Vector2 center, Vector2 previousCenter) {
    setScreenPositions(center, previousCenter);
    _worldCenter = project(center);
    _previousWorldCenter = project(previousCenter);
}

void TwoPointGesture::touchesEnded(const Touches&) {
    if (hasTwoPoints()) return;
    setState(isUnderWay() ? GestureState::Recognized : GestureState::Failed);
}

Vector3 TwoPointGesture::project(Vector2 screenPosition) const {
    const Vector3 origin = transform().position();
    const TouchLayer* layer = activeTouches().empty() ? nullptr : activeTouches().front()->layer.get();
    if (!layer) return origin;
    const Ray ray = layer->rayAt(screenPosition);
    const Vector3 normal = layer->transform().forward();
    const float approach = glm::dot(ray.direction, normal);
    // Meets the plane through the object that faces along the layer's forward axis. If the object
    // is 10 ahead along that axis and the ray gains 0.5 per unit, t is 20. A parallel ray never
    // meets it and yields the object's position.
    return approach == 0 ? origin : ray.pointAt(glm::dot(origin - ray.origin, normal) / approach);
}

}  // namespace engine
