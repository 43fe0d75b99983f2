#pragma once

#include <glm/common.hpp>

#include <span>

#include "engine/geometry/math.h"

namespace engine {

/// A rectangle by its lower left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return min() + size() * 0.5f; }

    /// The left and lower edges belong to the rectangle, the other two do not.
    bool contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 min{0};
    Vector3 max{0};

    Vector3 size() const { return max - min; }
    Vector3 center() const { return (min + max) * 0.5f; }

    /// Empty, at the origin, for no point.
    static Bounds around(std::span<const Vector3> points) {
        Bounds bounds = points.empty() ? Bounds() : Bounds{points.front(), points.front()};
        for (const Vector3& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        return bounds;
    }
};

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};  ///< Of length 1.

    Vector3 pointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
