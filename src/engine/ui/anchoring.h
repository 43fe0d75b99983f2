#pragma once

#include "engine/scene/rect_transform.h"

/// The usual ways to hang a rectangle in its parent: `object.rect().setAnchoring(stretched(Padding::all(8)))`.
namespace engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding all(float size) { return {size, size, size, size}; }
    static constexpr Padding symmetric(float sides, float ends) { return {sides, sides, ends, ends}; }

    /// Left or top.
    float leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }

    bool operator==(const Padding&) const = default;
};

/// Fills the parent, but for a margin.
Anchoring stretched(const Padding& margin = {});

/// Of a fixed size, with the same point of itself and of its parent `offset` apart: (0, 1) is the upper left corner.
Anchoring pinned(Vector2 point, Vector2 size, Vector2 offset = Vector2(0));

/// A strip along the whole of one edge of the parent, `inset` inside it, with its pivot on that side.
Anchoring alongEdge(Edge edge, float thickness, float inset = 0);

/// Throws NullReferenceError unless the parent has a rectangle.
RectTransform& parentOf(const RectTransform& rect);

/// 0 for the horizontal, 1 for the vertical: the axis as an index into a vector.
constexpr int indexOf(Axis axis) {
    return static_cast<int>(axis);
}

}  // namespace engine
