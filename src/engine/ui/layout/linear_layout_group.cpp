/*
 * Measures and places children in a row or column. Measuring adds their sizes up along the
 * direction and takes the largest across it. Arranging along the direction reads those stored
 * totals back to share out the room, so an axis has to be measured before it is arranged. Both
 * steps ask sizesOf about a child, which keeps them in agreement.
 */
#include "engine/ui/layout/linear_layout_group.h"

#include <algorithm>

#include "engine/ui/layout/fitters.h"
#include "engine/ui/running.h"

namespace engine {

LinearLayoutGroup::LinearLayoutGroup(Axis direction, const Values& values)
    : LayoutGroup(values.padding), _direction(direction), _values(values) {}

bool LinearLayoutGroup::controls(Axis axis) const {
    return axis == Axis::Horizontal ? _values.controlsWidth : _values.controlsHeight;
}

LayoutSizes LinearLayoutGroup::sizesOf(const RectTransform& child, Axis axis) const {
    if (!controls(axis)) {
        // The child's own fitter has its turn only after this group.
        const auto* fitter = findRunning<ContentSizeFitter>(child.object());
        const float size = fitter ? fitter->fittedSize(axis) : child.size()[indexOf(axis)];
        // Equal minimum and preferred sizes without weight: the child neither shrinks nor grows.
        return {size, size, 0};
    }
    LayoutSizes sizes = layoutSizes(child.object(), axis);
    if (axis == _direction && _values.along == Align::Stretch) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::measureChildren(Axis axis) const {
    const auto children = placedChildren();
    const bool along = axis == _direction;
    // Weights are summed along the direction too, because arrangeAlong divides the spare room by
    // their total.
    const auto combine = [along](float& total, float size) { total = along ? total + size : std::max(total, size); };

    LayoutSizes total{0, 0, 0};
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = sizesOf(*child, axis);
        combine(total.min, sizes.min);
        combine(total.preferred, sizes.preferred);
        combine(total.flexible, sizes.flexible);
    }

    // The count is unsigned, so without the check for no children it would wrap round to a huge
    // number of gaps.
    const float gaps = along && !children.empty() ? _values.spacing * static_cast<float>(children.size() - 1) : 0;
    const float fixed = padding().total(axis) + gaps;
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayoutGroup::arrangeChildren(Axis axis) {
    if (axis == _direction)
        arrangeAlong(axis);
    else
        arrangeAcross(axis);
}

void LinearLayoutGroup::arrangeAlong(Axis axis) {
    const LayoutSizes total = sizes(axis);
    const float room = rect().size()[indexOf(axis)];
    // Room and totals all include padding and gaps, which cancel out. Totals of 100 and 200 in a
    // room of 150 give 0.5, so each child goes halfway from minimum to preferred.
    const float growth = inverseLerp(total.min, total.preferred, room);
    const float spare = std::max(0.f, room - total.preferred);
    // A spare 100 over weights 1 and 3 is 25 per weight: the children gain 25 and 75.
    const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;

    float offset = total.flexible > 0 ? 0 : leadingShare(_values.along, spare);
    for (RectTransform* child : placedChildren()) {
        const LayoutSizes sizes = sizesOf(*child, axis);
        const float size = lerp(sizes.min, sizes.preferred, growth) + sizes.flexible * sparePerWeight;
        place(*child, axis, offset, size);
        offset += size + _values.spacing;
    }
}

void LinearLayoutGroup::arrangeAcross(Axis axis) {
    const float room = innerSize(axis);
    for (RectTransform* child : placedChildren()) {
        const LayoutSizes sizes = sizesOf(*child, axis);
        const bool fills = controls(axis) && (_values.across == Align::Stretch || sizes.flexible > 0);
        // The minimum wins even over the room. A minimum of 120 in a room of 100 leaves -20, so
        // Center starts the child at -10 and it sticks out equally on both sides.
        const float size = std::max(sizes.min, fills ? room : std::min(room, sizes.preferred));
        place(*child, axis, leadingShare(_values.across, room - size), size);
    }
}

}  // namespace engine
