#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "model/common/coordinate.h"

namespace benchmarks {

/// A footprint's outline as large as real ones get: a ring of 25° round Europe with twelve lobes, closed. A ragged one
/// zigzags by a hundredth of a degree, too much for any point to be left out.
inline std::vector<kav::model::Coordinate> lobedRing(int points, bool ragged = false) {
    std::vector<kav::model::Coordinate> ring;
    ring.reserve(points + 1);
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * std::numbers::pi * i / points;
        const double radius = 25 * (1 + 0.2 * std::sin(12 * angle)) + (ragged && i % 2 ? 0.01 : 0);
        ring.emplace_back(static_cast<float>(15 + radius * std::cos(angle)),
                          static_cast<float>(50 + 0.8 * radius * std::sin(angle)));
    }
    ring.push_back(ring.front());
    return ring;
}

}  // namespace benchmarks
