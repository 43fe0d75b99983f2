/*
 * Measures distances to segments and thins out lines with them. simplified stores the first point,
 * and appendSimplified adds the rest by splitting at the farthest point until each stretch is
 * within the tolerance.
 */
#include "bake/earth/plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

/// Douglas-Peucker: appends what is kept of the points after `first`, up to `last`.
void appendSimplified(const LonLat* first, const LonLat* last, double tolerance, Line& result) {
    const LonLat* farthest = nullptr;
    // Starting at the tolerance leaves `farthest` null when no point exceeds it, which ends the
    // recursion.
    double largest = tolerance;
    for (const LonLat* point = first + 1; point < last; ++point) {
        const double distance = distanceToSegment(*point, *first, *last);
        if (distance > largest) {
            largest = distance;
            farthest = point;
        }
    }
    if (!farthest) {
        result.push_back(*last);
        return;
    }
    // The earlier half must go first to keep the points in order. The split point is added once,
    // as that half's last.
    appendSimplified(first, farthest, tolerance, result);
    appendSimplified(farthest, last, tolerance, result);
}

}  // namespace

double parallelScale(double lat) {
    return std::cos(lat * std::numbers::pi / 180);
}

double distanceToSegment(LonLat point, LonLat from, LonLat to) {
    const double x = point.lon - from.lon;
    const double y = point.lat - from.lat;
    const double dx = to.lon - from.lon;
    const double dy = to.lat - from.lat;
    const double squaredLength = dx * dx + dy * dy;
    // A segment without length, such as between the equal ends of a closed ring, counts as a
    // point.
    const double along = squaredLength > 0 ? std::clamp((x * dx + y * dy) / squaredLength, 0.0, 1.0) : 0;
    return std::hypot(x - along * dx, y - along * dy);
}

Line simplified(const Line& line, double tolerance) {
    if (line.size() < 3) return line;
    Line result = {line.front()};
    appendSimplified(&line.front(), &line.back(), tolerance, result);
    return result;
}

}  // namespace bake
