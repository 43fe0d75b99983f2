#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/geometry/math.h"

namespace engine {

struct Triangulation {
    /// The ring's points, then the inner points, then any points at which the ring crosses itself.
    std::vector<Vector2> vertices;
    /// Counter-clockwise, with x to the right and y up.
    std::vector<std::array<int, 3>> triangles;
};

/// The constrained Delaunay triangles inside a ring, by the even-odd rule. The ring closes by itself, runs either way
/// round, and may repeat points or cross itself; one without area gives no triangle. Safe from any thread.
/// Throws ArgumentError for a point that is not finite, and for a ring that crosses itself thousands of times.
Triangulation triangulate(std::span<const Vector2> ring, std::span<const Vector2> innerPoints = {});

}  // namespace engine
