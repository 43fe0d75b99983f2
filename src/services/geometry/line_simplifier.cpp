#include "services/geometry/line_simplifier.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <optional>

namespace kav::utils {

namespace {

using Direction = glm::dvec2;

double cross(Direction a, Direction b) {
    return a.x * b.y - a.y * b.x;
}

Direction rotated(Direction direction, double sine, double cosine) {
    return {direction.x * cosine - direction.y * sine, direction.x * sine + direction.y * cosine};
}

/// What a sleeve makes of a point.
enum class Pass { refused, passed, passedAsEnd };

/// The directions from an anchor in which a straight line passes near enough to every point since the anchor. They
/// lie within a right angle of one another, from `right` anticlockwise to `left`.
class Sleeve {
public:
    explicit Sleeve(model::Coordinate anchor) : _anchor(anchor.longitude, anchor.latitude) {}

    /// Narrows the sleeve so that it passes the point too; refused when it cannot, and the line must turn. A point
    /// passed as an end is one that a line from the anchor may end at: every point passed before lies within
    /// `tolerance` of it.
    Pass pass(model::Coordinate coordinate, double tolerance) {
        // Across the sleeve, and back from the end: together no farther than the tolerance.
        const double across = 0.8 * tolerance;
        const double back = 0.6 * tolerance;
        const Direction offset = Direction(coordinate.longitude, coordinate.latitude) - _anchor;
        const double distance = glm::length(offset);
        if (distance > LineSimplifier::LONGEST_STEP_DEGREES) return Pass::refused;
        if (distance > across) {
            const Direction direction = offset / distance;
            if (_left && (cross(*_right, direction) < 0 || cross(direction, *_left) < 0)) return Pass::refused;
            const double sine = across / distance;
            const double cosine = std::sqrt(1 - sine * sine);
            const Direction right = rotated(direction, -sine, cosine);
            const Direction left = rotated(direction, sine, cosine);
            if (!_left || cross(*_right, right) > 0) _right = right;
            if (!_left || cross(left, *_left) > 0) _left = left;
        }
        // A line that ended at a point nearer the anchor than one passed before would stop short of that one.
        const bool end = distance >= _farthest - back;
        _farthest = std::max(_farthest, distance);
        return end ? Pass::passedAsEnd : Pass::passed;
    }

private:
    Direction _anchor;
    double _farthest = 0;
    std::optional<Direction> _right;
    std::optional<Direction> _left;
};

/// How many points a line may go back to turn at the last point where it could end. Beyond, those points are kept as
/// they are, which keeps the time in proportion to the points.
constexpr size_t LONGEST_RETURN = 64;

}  // namespace

std::vector<model::Coordinate> LineSimplifier::simplify(std::span<const model::Coordinate> line, float tolerance) {
    const size_t count = line.size();
    if (count < 3) return {line.begin(), line.end()};
    std::vector<model::Coordinate> kept{line.front()};
    size_t anchor = 0;
    size_t end = 0;  // The last point where a line from the anchor may end.
    Sleeve sleeve(line.front());
    const auto restartAt = [&](size_t i) {
        anchor = end = i;
        kept.push_back(line[i]);
        sleeve = Sleeve(line[i]);
    };
    // The line turns before `i`, at the last point where it could end, or else at every point since the anchor.
    // Gives the point to go on from.
    const auto turnBefore = [&](size_t i) {
        if (end > anchor && i - end <= LONGEST_RETURN) {
            restartAt(end);
            return end + 1;
        }
        for (size_t j = end > anchor ? end : anchor + 1; j + 1 < i; ++j) kept.push_back(line[j]);
        if (i - 1 > anchor) {
            restartAt(i - 1);
            return i;
        }
        restartAt(i);  // A long step.
        return i + 1;
    };
    for (size_t i = 1; i < count;) {
        const Pass pass = sleeve.pass(line[i], tolerance);
        if (pass == Pass::refused) {
            i = turnBefore(i);
            continue;
        }
        if (pass == Pass::passedAsEnd) end = i;
        if (++i == count && end + 1 < count && anchor + 1 < count) i = turnBefore(count);
    }
    if (anchor + 1 < count) kept.push_back(line.back());
    return kept;
}

}  // namespace kav::utils
