/*
 * Answers for its object from fixed values, one axis at a time; negative ones pass through
 * unchanged.
 */
#include "engine/ui/layout/layout_element.h"

namespace engine {

LayoutElementValues fixedSize(float width, float height) {
    // With (-1, 44) the flexible height is 0, so no spare room is taken, while the width says
    // nothing.
    return {.minWidth = width,
            .minHeight = height,
            .preferredWidth = width,
            .preferredHeight = height,
            .flexibleWidth = width < 0 ? -1.f : 0.f,
            .flexibleHeight = height < 0 ? -1.f : 0.f};
}

LayoutSizes LayoutElement::sizes(Axis axis) const {
    if (axis == Axis::Horizontal) return {_values.minWidth, _values.preferredWidth, _values.flexibleWidth};
    return {_values.minHeight, _values.preferredHeight, _values.flexibleHeight};
}

}  // namespace engine
