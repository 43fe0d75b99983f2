#pragma once

#include <span>
#include <vector>

#include "model/common/coordinate.h"

namespace kav::utils {

/// Leaves out the points of a line that lie closer to it than a tolerance, on the plane of longitude and latitude.
struct LineSimplifier {
    /// Far less than a pixel even at the globe's nearest view, so that no one can tell the difference.
    static constexpr float INVISIBLE_DEGREES = 0.001f;

    /// The globe draws a line between two points straight through it, and one of this length sinks some 60 m.
    static constexpr float LONGEST_STEP_DEGREES = 0.5f;

    /// Keeps the first and the last point, and every turn and spike that reaches further than `tolerance` from the
    /// line drawn in their place. Steps longer than LONGEST_STEP_DEGREES are made only where the line has them, as
    /// at a jump over 180°. Takes a time in proportion to the points.
    static std::vector<model::Coordinate> simplify(std::span<const model::Coordinate> line,
                                                   float tolerance = INVISIBLE_DEGREES);
};

}  // namespace kav::utils
