/*
 * Builds rotations from axes, angles and directions, all by way of `normalized`, whose zero result
 * marks an input without direction and leads to `NO_ROTATION` instead of a division by zero.
 */
#include "engine/geometry/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Vector3 normalized(const Vector3& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector3(0);
}

Quaternion angleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = normalized(axis);
    return unit == Vector3(0) ? NO_ROTATION : glm::angleAxis(degrees * DEGREES_TO_RADIANS, unit);
}

Quaternion eulerRotation(float x, float y, float z) {
    return angleAxis(y, UP) * angleAxis(x, RIGHT) * angleAxis(z, FORWARD);
}

Quaternion lookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = normalized(forward);
    if (z == Vector3(0)) return NO_ROTATION;

    Vector3 x = normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so another axis stands in: for z = (0, 1, 0), FORWARD
    // crossed with z gives x = (-1, 0, 0).
    if (x == Vector3(0)) x = normalized(glm::cross(std::abs(z.y) < 0.9f ? UP : FORWARD, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
