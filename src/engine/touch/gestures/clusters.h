#pragma once

#include <array>

#include "engine/touch/touch_point.h"

namespace engine {

/// Sorts any number of touches into two groups, so that two hands work as two fingers do.
class Clusters {
public:
    void addPoints(const Touches& touches);
    void removePoints(const Touches& touches);
    void removeAllPoints();
    /// Tells that the touches have moved.
    void invalidate() { _sorted = false; }

    /// Pixels. Touches that all lie nearer together than this are one group, which is no clusters.
    float minPointsDistance() const { return _minPointsDistance; }
    void setMinPointsDistance(float pixels);

    bool hasClusters() const { return !groups()[1].empty(); }
    /// `index` is 0 or 1. Throw InvalidOperationError without clusters.
    Vector2 centerPosition(size_t index) const { return centerOf(cluster(index)); }
    Vector2 previousCenterPosition(size_t index) const { return previousCenterOf(cluster(index)); }

private:
    const std::array<Touches, 2>& groups() const;
    const Touches& cluster(size_t index) const;

    Touches _points;
    float _minPointsDistance = 0;
    mutable std::array<Touches, 2> _groups;
    mutable bool _sorted = false;
};

}  // namespace engine
