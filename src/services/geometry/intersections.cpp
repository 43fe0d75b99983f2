/*
 * Finds where a line enters a sphere by putting the line's equation into the sphere's and solving
 * the quadratic.
 */
#include "services/geometry/intersections.h"

#include <cmath>

namespace kav::utils {

std::optional<engine::Vector3> Intersections::lineSphereIntersection(const engine::Ray& ray,
                                                                     const engine::Vector3& sphereCenter,
                                                                     float radius) {
    const engine::Vector3 fromCenter = ray.origin - sphereCenter;
    const float a = glm::dot(ray.direction, ray.direction);
    const float b = 2 * glm::dot(ray.direction, fromCenter);
    const float k = glm::dot(fromCenter, fromCenter) - radius * radius;
    const float discriminant = b * b - 4 * a * k;
    // A zero direction would divide by zero. The negated comparison also rejects NaN, which
    // "discriminant < 0" would let through.
    if (a == 0 || !(discriminant >= 0)) return std::nullopt;
    // As a is positive, the minus sign gives the entry point. From (0,0,-5) along (0,0,1) to a
    // unit sphere at the origin, a = 1, b = -10 and k = 24 give 4.
    return ray.pointAt((-b - std::sqrt(discriminant)) / (2 * a));
}

}  // namespace kav::utils
