#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "bake/sources/lon_lat.h"

/// Places as points of the unit sphere: x through 0°E, y through 90°E, z through the north pole.
namespace bake::fleet {

glm::dvec3 pointOf(LonLat place);
LonLat placeOf(const glm::dvec3& point);

/// The directions at a place.
struct Compass {
    explicit Compass(LonLat place);

    /// The point reached along a great circle that covers so many degrees eastwards and northwards.
    glm::dvec3 walk(double eastwards, double northwards) const;

    glm::dvec3 up;
    glm::dvec3 east;
    glm::dvec3 north;
};

/// The great circles from stop to stop, in steps of at most a degree.
std::vector<LonLat> alongGreatCircles(const std::vector<LonLat>& stops);

}  // namespace bake::fleet
