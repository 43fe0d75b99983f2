#include "engine/ui/layout/fitters.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/anchoring.h"

namespace engine {

float ContentSizeFitter::fittedSize(Axis axis) const {
    if (fitAlong(axis) == Fit::Unconstrained) return rect().size()[indexOf(axis)];
    const LayoutSizes sizes = layoutSizes(object(), axis);
    const float asked = fitAlong(axis) == Fit::Min ? sizes.min : sizes.preferred;
    const SceneObject* parent = object().parent();
    if (!_values.withinParent || !parent || !parent->findRect()) return asked;
    return std::min(asked, parent->rect().size()[indexOf(axis)]);
}

void ContentSizeFitter::arrange(Axis axis) {
    if (fitAlong(axis) != Fit::Unconstrained) rect().setSize(axis, fittedSize(axis));
}

// In both passes, because the height that a width depends on may be settled only in the second.
void AspectRatioFitter::arrange(Axis /*axis*/) {
    if (!(_values.ratio > 0)) return;
    if (_values.mode == AspectMode::WidthControlsHeight)
        rect().setSize(Axis::Vertical, rect().width() / _values.ratio);
    else if (_values.mode == AspectMode::HeightControlsWidth)
        rect().setSize(Axis::Horizontal, rect().height() * _values.ratio);
    else
        followParent();
}

void AspectRatioFitter::followParent() {
    const SceneObject* parent = object().parent();
    if (!parent || !parent->findRect()) return;

    const Vector2 room = parent->rect().size();
    const float widthAtFullHeight = room.y * _values.ratio;
    const float width = _values.mode == AspectMode::FitInParent ? std::min(room.x, widthAtFullHeight)
                                                                : std::max(room.x, widthAtFullHeight);
    // Stretched anchors make every change of the parent's size a change of this rectangle, which is then noticed.
    rect().setAnchoring({.anchorMin = Vector2(0),
                         .anchorMax = Vector2(1),
                         .pivot = rect().pivot(),
                         .sizeDelta = Vector2(width, width / _values.ratio) - room});
}

}  // namespace engine
