#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "view/globe/coordinate_to_world_converter.h"

namespace kav::view::utils {

/// Finite, and not far off the map. A shape that straddles 180° may run on past it.
inline bool isOnGlobe(model::Coordinate coordinate) {
    return std::abs(coordinate.longitude) <= 540 && std::abs(coordinate.latitude) <= 100;
}

inline std::vector<engine::Vector3> surfacePoints(std::span<const model::Coordinate> coordinates) {
    std::vector<engine::Vector3> points;
    points.reserve(coordinates.size());
    for (const model::Coordinate coordinate : coordinates)
        points.push_back(CoordinateToWorldConverter::createPoint(coordinate));
    return points;
}

}  // namespace kav::view::utils
