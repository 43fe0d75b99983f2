/*
 * Gives groups their shared arithmetic: which children count, the room inside the padding, and
 * where a child goes.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/scene_object.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::placedChildren() const {
    std::vector<RectTransform*> placed;
    for (const auto& child : object().children())
        if (takesPartInLayout(*child)) placed.push_back(&child->rect());
    return placed;
}

float LayoutGroup::innerSize(Axis axis) const {
    return rect().size()[indexOf(axis)] - _padding.total(axis);
}

void LayoutGroup::place(RectTransform& child, Axis axis, float offset, float size) const {
    child.attachToEdge(axis == Axis::Horizontal ? Edge::Left : Edge::Top, _padding.leading(axis) + offset, size);
}

// With 30 to spare, End puts 30 before the children and Center 15; Start and Stretch put 0.
float LayoutGroup::leadingShare(Align align, float spare) {
    return align == Align::End ? spare : align == Align::Center ? spare / 2 : 0;
}

}  // namespace engine
