#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sources/lon_lat.h"

/// Angles on a round earth and up to the geostationary arc, in degrees.
namespace bake::fleet {

inline constexpr double radiansPerDegree = std::numbers::pi / 180;
inline constexpr double fullTurn = 2 * std::numbers::pi;

/// From the earth's centre, in earth radii.
inline constexpr double orbitRadius = 6.6107;

/// A dish that points lower than this gets no usable signal.
inline constexpr double lowestElevation = 5;

/// The same longitude, within 180° of `reference`.
inline double longitudeNear(double longitude, double reference) {
    return reference + std::remainder(longitude - reference, 360.0);
}

/// The length of the great circle between two places.
inline double arcBetween(LonLat a, LonLat b) {
    const double latA = a.lat * radiansPerDegree;
    const double latB = b.lat * radiansPerDegree;
    const double cosine = std::sin(latA) * std::sin(latB) +
                          std::cos(latA) * std::cos(latB) * std::cos((a.lon - b.lon) * radiansPerDegree);
    return std::acos(std::clamp(cosine, -1.0, 1.0)) / radiansPerDegree;
}

/// How high above the horizon of `place` a geostationary satellite stands; negative below it.
inline double elevation(LonLat place, double satelliteLongitude) {
    const double arc = arcBetween(place, {satelliteLongitude, 0}) * radiansPerDegree;
    return std::atan2(std::cos(arc) - 1 / orbitRadius, std::sin(arc)) / radiansPerDegree;
}

}  // namespace bake::fleet
