#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEGREES_TO_RADIANS = PI / 180;
inline constexpr float RADIANS_TO_DEGREES = 180 / PI;

inline const Vector3 RIGHT{1, 0, 0};
inline const Vector3 UP{0, 1, 0};
inline const Vector3 FORWARD{0, 0, 1};
inline const Quaternion NO_ROTATION{1, 0, 0, 0};

/// Not a number gives 0.
constexpr float clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// From `a` to `b` as `t` goes from 0 to 1; `t` is clamped.
template <class T>
constexpr T lerp(const T& a, const T& b, float t) {
    return a + (b - a) * clamp01(t);
}

/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when they are equal.
constexpr float inverseLerp(float a, float b, float value) {
    return a == b ? 0 : clamp01((value - a) / (b - a));
}

/// The unit vector, or zero for a vector too short to have a direction.
Vector3 normalized(const Vector3& vector);

Quaternion angleAxis(float degrees, const Vector3& axis);

/// Turns about z, then x, then y; in degrees.
Quaternion eulerRotation(float x, float y, float z);

/// The rotation that turns FORWARD to `forward`, and UP as near to `up` as it can.
Quaternion lookRotation(const Vector3& forward, const Vector3& up = UP);

inline Vector3 transformPoint(const Matrix4& matrix, const Vector3& point) {
    return Vector3(matrix * Vector4(point, 1));
}

}  // namespace engine
