/*
 * Makes tweens out of getters and setters. A target is bound to its member functions, tweenValue()
 * wraps them as functions on four channels, and tweenChannels() creates the timeline and starts
 * it. The lambdas hold the target by reference, which relies on the target also being the owner:
 * once it has gone, the timeline is inactive and no longer calls them.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/rect_transform.h"
#include "engine/tween/timeline.h"

namespace engine {

namespace {

// `get` and `set` are pointers to member functions, and the type that `get` returns decides how
// the value is spread over the channels.
template <class Target, class Get, class Set, class Value>
Tween tweenProperty(Target& target, Get get, Set set, const Value& to, float duration) {
    return tweenValue(
        target, [&target, get] { return (target.*get)(); },
        [&target, set](const Value& value) { (target.*set)(value); }, to, duration);
}

Tween tweenAxis(Transform& target, const Vector3& (Transform::*get)() const, void (Transform::*set)(const Vector3&),
                int axis, float to, float duration) {
    // Reads the whole vector afresh at each step and replaces one entry, so tweens of x and y can
    // run on the same target together.
    const auto setAxis = [&target, get, set, axis](float value) {
        Vector3 vector = (target.*get)();
        vector[axis] = value;
        (target.*set)(vector);
    };
    return tweenValue(
        target, [&target, get, axis] { return (target.*get)()[axis]; }, setAxis, to, duration);
}

}  // namespace

// The system keeps the shared pointer and the returned handle only a weak one, so the motion plays
// on when the handle is dropped.
Tween detail::tweenChannels(const core::Tracked& owner, std::function<Vector4()> get, std::function<void(Vector4)> set,
                            Vector4 to, float duration) {
    const auto timeline = std::make_shared<ValueTimeline>(owner, std::move(get), std::move(set), to, duration);
    Timeline::play(timeline);
    return Tween(timeline);
}

// The getter returns the fixed `from`, so nothing is read from the owner, which only limits how
// long the tween lives.
Tween tweenFloat(const core::Tracked& owner, float from, float to, float duration, std::function<void(float)> set) {
    return tweenValue(
        owner, [from] { return from; }, std::move(set), to, duration);
}

Tween tweenPosition(Transform& target, const Vector3& to, float duration) {
    return tweenProperty(target, &Transform::position, &Transform::setPosition, to, duration);
}

Tween tweenScale(Transform& target, const Vector3& to, float duration) {
    return tweenProperty(target, &Transform::localScale, &Transform::setLocalScale, to, duration);
}

Tween tweenSizeDelta(RectTransform& target, Vector2 to, float duration) {
    return tweenProperty(target, &RectTransform::sizeDelta, &RectTransform::setSizeDelta, to, duration);
}

Tween tweenLocalX(Transform& target, float to, float duration) {
    return tweenAxis(target, &Transform::localPosition, &Transform::setLocalPosition, 0, to, duration);
}

Tween tweenLocalY(Transform& target, float to, float duration) {
    return tweenAxis(target, &Transform::localPosition, &Transform::setLocalPosition, 1, to, duration);
}

Tween tweenScaleX(Transform& target, float to, float duration) {
    return tweenAxis(target, &Transform::localScale, &Transform::setLocalScale, 0, to, duration);
}

Tween tweenScaleY(Transform& target, float to, float duration) {
    return tweenAxis(target, &Transform::localScale, &Transform::setLocalScale, 1, to, duration);
}

}  // namespace engine
