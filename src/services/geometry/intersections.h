#pragma once

#include <optional>

#include "engine/geometry/shapes.h"

namespace kav::utils {

struct Intersections {
    /// Where the ray's whole line enters the sphere, even when that lies behind the ray's origin.
    /// The direction may have any length.
    static std::optional<engine::Vector3> lineSphereIntersection(const engine::Ray& ray,
                                                                 const engine::Vector3& sphereCenter, float radius);
};

}  // namespace kav::utils
