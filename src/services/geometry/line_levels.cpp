/*
 * Prepares coarser copies of polygon outlines and picks the level that suits the size of a pixel.
 */
#include "services/geometry/line_levels.h"

#include <algorithm>
#include <cmath>

#include "services/geometry/line_simplifier.h"

namespace kav::utils {

namespace {

size_t pointsOf(const std::vector<std::vector<model::Coordinate>>& lines) {
    size_t count = 0;
    for (const auto& line : lines) count += line.size();
    return count;
}

}  // namespace

float LineLevels::tolerance(int level) {
    // The tolerance doubles every two levels.
    return LineSimplifier::INVISIBLE_DEGREES * std::exp2(static_cast<float>(level) / 2);
}

int LineLevels::levelFor(float pixelDegrees) {
    // The inverse of tolerance(): a quotient of 8 gives 2 * 3 = 6 steps, before the clamp.
    // Rounding down keeps the tolerance within the pixel's share, except where level 0 is the
    // floor.
    const float steps = 2 * std::log2(PIXEL_SHARE * pixelDegrees / LineSimplifier::INVISIBLE_DEGREES);
    // NaN must be caught first, since clamp would pass it on to the integer cast. A pixel size of
    // zero gives minus infinity, hence level 0.
    return std::isnan(steps) ? 0 : static_cast<int>(std::clamp(std::floor(steps), 0.f, COUNT - 1.f));
}

std::vector<LinesAtLevel> LineLevels::levelsOf(std::span<const model::Polygon> polygons) {
    std::vector<LinesAtLevel> levels;
    for (int level = 0; level < COUNT; ++level) {
        LinesAtLevel simplified{level, {}};
        simplified.lines.reserve(polygons.size());
        for (const model::Polygon& polygon : polygons)
            simplified.lines.push_back(LineSimplifier::simplify(polygon.coordinates, tolerance(level)));
        // A level is kept only if it has at most a quarter of the points of the last one kept:
        // after 1000 points, 250 is kept and 251 is not. Level numbers may therefore skip.
        if (levels.empty() || 4 * pointsOf(simplified.lines) <= pointsOf(levels.back().lines))
            levels.push_back(std::move(simplified));
    }
    return levels;
}

}  // namespace kav::utils
