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

/// The directions from an anchor in which a straight line passes near enough to every point since the anchor. They
/// lie within a right angle of one another, from `right` anticlockwise to `left`.
class Sleeve {
public:
    explicit Sleeve(model::Coordinate anchor) : _anchor(anchor.longitude, anchor.latitude) {}

    /// Narrows the sleeve so that it passes the point too. False, and unchanged, when it cannot: the line must turn.
    /// A point passed lies within `tolerance` of the line from the anchor to any later point passed.
    bool pass(model::Coordinate coordinate, double tolerance) {
        // Across the sleeve, and back from the end: together no farther than the tolerance.
        const double across = 0.8 * tolerance;
        const double back = 0.6 * tolerance;
        const Direction offset = Direction(coordinate.longitude, coordinate.latitude) - _anchor;
        const double distance = glm::length(offset);
        // A line that ended at a point nearer the anchor than one passed before would stop short of that one. Points
        // that wobble to and fro less than that, as a ragged line does, go on.
        if (distance < _farthest - back || distance > LineSimplifier::LONGEST_STEP_DEGREES) return false;
        _farthest = std::max(_farthest, distance);
        if (distance <= across) return true;

        const Direction direction = offset / distance;
        if (_left && (cross(*_right, direction) < 0 || cross(direction, *_left) < 0)) return false;
        const double sine = across / distance;
        const double cosine = std::sqrt(1 - sine * sine);
        const Direction right = rotated(direction, -sine, cosine);
        const Direction left = rotated(direction, sine, cosine);
        if (!_left || cross(*_right, right) > 0) _right = right;
        if (!_left || cross(left, *_left) > 0) _left = left;
        return true;
    }

private:
    Direction _anchor;
    double _farthest = 0;
    std::optional<Direction> _right;
    std::optional<Direction> _left;
};

}  // namespace

std::vector<model::Coordinate> LineSimplifier::simplify(std::span<const model::Coordinate> line, float tolerance) {
    if (line.size() < 3) return {line.begin(), line.end()};
    std::vector<model::Coordinate> kept{line.front()};
    size_t anchor = 0;
    Sleeve sleeve(line.front());
    const auto restartAt = [&](size_t i) {
        anchor = i;
        kept.push_back(line[i]);
        sleeve = Sleeve(line[i]);
    };
    for (size_t i = 1; i < line.size(); ++i) {
        if (sleeve.pass(line[i], tolerance)) continue;
        if (anchor + 1 < i) {
            restartAt(i - 1);
            if (sleeve.pass(line[i], tolerance)) continue;
        }
        restartAt(i);  // A long step.
    }
    if (anchor + 1 < line.size()) kept.push_back(line.back());
    return kept;
}

}  // namespace kav::utils
