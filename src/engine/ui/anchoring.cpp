/*
 * Describes common layouts as anchors, pivot, position and size; an edge strip is a full stretch
 * changed along one axis.
 */
#include "engine/ui/anchoring.h"

#include "core/errors.h"
#include "engine/scene/scene_object.h"

namespace engine {

Anchoring stretched(const Padding& margin) {
    // Margins of 10 left and 4 right give an x of 3 and a width delta of -14.
    return {.anchorMin = Vector2(0),
            .anchorMax = Vector2(1),
            .anchoredPosition = Vector2(margin.left - margin.right, margin.bottom - margin.top) / 2.f,
            .sizeDelta = -Vector2(margin.total(Axis::Horizontal), margin.total(Axis::Vertical))};
}

Anchoring pinned(Vector2 point, Vector2 size, Vector2 offset) {
    return {point, point, point, offset, size};
}

Anchoring alongEdge(Edge edge, float thickness, float inset) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool far = edge == Edge::Right || edge == Edge::Top;

    Anchoring strip = stretched();
    strip.anchorMin[i] = strip.anchorMax[i] = strip.pivot[i] = far ? 1 : 0;
    // A positive inset leads into the parent, which is the negative direction from the right and
    // top edges.
    strip.anchoredPosition[i] = far ? -inset : inset;
    strip.sizeDelta[i] = thickness;
    return strip;
}

RectTransform& parentOf(const RectTransform& rect) {
    return core::required(rect.object().parent(), "The parent").rect();
}

}  // namespace engine
