/*
 * Splits touches into two groups around the two that lie farthest apart. The groups are worked out
 * on demand and kept until `invalidate`, which the methods that change the points or the distance
 * call themselves. Moved touches need that call from outside, or the old groups stay in use.
 */
#include "engine/touch/gestures/clusters.h"

#include "core/errors.h"

namespace engine {

namespace {

using Centers = std::array<Vector2, 2>;

/// A handful of fingers settle in two or three.
constexpr int SORTING_PASSES = 4;

// With fewer than two points both centres stay equal, which `groups` reads as a spread of 0.
Centers farthestPair(const Touches& points) {
    Centers pair{Vector2(0), Vector2(0)};
    for (size_t a = 0; a < points.size(); ++a)
        for (size_t b = a + 1; b < points.size(); ++b)
            if (glm::distance(points[a]->position, points[b]->position) > glm::distance(pair[0], pair[1]))
                pair = {points[a]->position, points[b]->position};
    return pair;
}

std::array<Touches, 2> sortByNearest(const Touches& points, const Centers& centers) {
    std::array<Touches, 2> groups;
    for (const Touch& point : points) {
        // A point equally far from both centres goes to the first group.
        const bool second = glm::distance(point->position, centers[1]) < glm::distance(point->position, centers[0]);
        groups[second ? 1 : 0].push_back(point);
    }
    return groups;
}

}  // namespace

void Clusters::addPoints(const Touches& touches) {
    for (const Touch& touch : touches)
        if (!contains(_points, touch)) _points.push_back(touch);
    invalidate();
}

void Clusters::removePoints(const Touches& touches) {
    std::erase_if(_points, [&](const Touch& point) { return contains(touches, point); });
    invalidate();
}

void Clusters::removeAllPoints() {
    _points.clear();
    invalidate();
}

void Clusters::setMinPointsDistance(float pixels) {
    _minPointsDistance = pixels;
    invalidate();
}

const std::array<Touches, 2>& Clusters::groups() const {
    if (_sorted) return _groups;
    // Set before the early return, so that finding no clusters is remembered as well.
    _sorted = true;
    _groups = {};
    Centers centers = farthestPair(_points);
    const float spread = glm::distance(centers[0], centers[1]);
    // The test for 0 matters with the default distance of 0, which would let a single touch
    // through.
    if (spread == 0 || spread < _minPointsDistance) return _groups;

    // Each pass groups the points by the nearer centre, then takes new centres from those groups.
    // Touches at 0, 10 and 100 on a line start from 0 and 100, and 10 joins 0.
    for (int pass = 0; pass < SORTING_PASSES; ++pass) {
        _groups = sortByNearest(_points, centers);
        centers = {centerOf(_groups[0]), centerOf(_groups[1])};
    }
    return _groups;
}

const Touches& Clusters::cluster(size_t index) const {
    if (!hasClusters()) throw core::InvalidOperationError("The touches do not form two clusters");
    return groups().at(index);
}

}  // namespace engine
