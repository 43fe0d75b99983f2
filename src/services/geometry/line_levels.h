#pragma once

#include <span>
#include <vector>

#include "model/common/coordinate.h"
#include "model/satellites/footprint.h"

namespace kav::utils {

/// The lines of a shape simplified for one level of detail and those coarser, until the next one's.
struct LinesAtLevel {
    int level = 0;
    std::vector<std::vector<model::Coordinate>> lines;
};

/// The levels of detail in which the globe draws a large shape. Level 0 leaves out only what no view of the globe can
/// show, and each level after it allows √2 times the tolerance of the one before.
struct LineLevels {
    static constexpr int COUNT = 16;
    /// Of a pixel on the ground: a line moved by less than this is drawn on the same pixels, give or take their edges.
    static constexpr float PIXEL_SHARE = 0.5f;

    /// In degrees.
    static float tolerance(int level);
    /// The coarsest level that keeps every turn that pixels of `pixelDegrees` on the ground would show.
    static int levelFor(float pixelDegrees);

    /// The shape's lines at level 0, and at those later levels that need no more than a quarter of the points of the
    /// level before: a level in between is drawn as the finer one, which is never wrong, and all together hold no more
    /// than a third more than level 0.
    static std::vector<LinesAtLevel> levelsOf(std::span<const model::Polygon> polygons);
};

}  // namespace kav::utils
