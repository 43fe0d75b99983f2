#pragma once

#include <type_traits>

#include "engine/geometry/color.h"
#include "engine/geometry/math.h"
#include "engine/tween/tween.h"

/// The makers of tweens. Each goes to `to` in `duration` seconds from the value that it finds when it starts: in its
/// first frame, or at its turn in a sequence. The target, or `owner`, is the tween's owner.
namespace engine {

class RectTransform;
class Transform;

namespace detail {

Tween tweenChannels(const core::Tracked& owner, std::function<Vector4()> get, std::function<void(Vector4)> set,
                    Vector4 to, float duration);

template <class T>
Vector4 toChannels(const T& value) {
    if constexpr (std::is_same_v<T, Color>)
        return {value.r, value.g, value.b, value.a};
    else if constexpr (std::is_same_v<T, Vector3>)
        return {value, 0};
    else if constexpr (std::is_same_v<T, Vector2>)
        return {value, 0, 0};
    else
        return {value, 0, 0, 0};
}

template <class T>
T fromChannels(Vector4 channels) {
    if constexpr (std::is_same_v<T, Color>)
        return {channels.x, channels.y, channels.z, channels.w};
    else if constexpr (std::is_same_v<T, float>)
        return channels.x;
    else
        return T(channels);
}

}  // namespace detail

/// Any float, Vector2, Vector3 or Color:
/// `tweenValue(*this, [this] { return _angle; }, [this](float angle) { setAngle(angle); }, 360, 2)`
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween tweenValue(const core::Tracked& owner, Get get, Set set, std::type_identity_t<T> to, float duration) {
    return detail::tweenChannels(
        owner, [get] { return detail::toChannels<T>(get()); },
        [set](Vector4 channels) { set(detail::fromChannels<T>(channels)); }, detail::toChannels(to), duration);
}

/// A float from a value that is given instead of found.
Tween tweenFloat(const core::Tracked& owner, float from, float to, float duration, std::function<void(float)> set);

Tween tweenPosition(Transform& target, const Vector3& to, float duration);
Tween tweenScale(Transform& target, const Vector3& to, float duration);
Tween tweenSizeDelta(RectTransform& target, Vector2 to, float duration);

// These leave the other axes to whoever else moves them.
Tween tweenLocalX(Transform& target, float to, float duration);
Tween tweenLocalY(Transform& target, float to, float duration);
Tween tweenScaleX(Transform& target, float to, float duration);
Tween tweenScaleY(Transform& target, float to, float duration);

/// For a component with `color()` and `setColor()`.
template <class Target>
Tween tweenColor(Target& target, const Color& to, float duration) {
    return tweenValue(
        target, [&target] { return target.color(); }, [&target](Color color) { target.setColor(color); }, to, duration);
}

/// For a component with `alpha()` and `setAlpha()`, or else with a colour.
template <class Target>
Tween tweenAlpha(Target& target, float to, float duration) {
    if constexpr (requires { target.setAlpha(target.alpha()); })
        return tweenValue(
            target, [&target] { return target.alpha(); }, [&target](float alpha) { target.setAlpha(alpha); }, to,
            duration);
    else
        return tweenValue(
            target, [&target] { return target.color().a; },
            [&target](float alpha) { target.setColor(target.color().withAlpha(alpha)); }, to, duration);
}

}  // namespace engine
