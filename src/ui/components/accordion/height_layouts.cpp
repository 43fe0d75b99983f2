/*
 * Reports heights to the layout pass that differ from what the content itself asks for. One
 * element moves its height toward the content's measured height frame by frame, another caps what
 * its group asks for and compares again after layout, and the last copies another rectangle's
 * anchoring, or shrinks to nothing while that one is inactive.
 */
#include "ui/components/accordion/height_layouts.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace kav::ui::utils::components {

using namespace engine;

void AdjustableHeightElement::setImmediateHeight(float ratio) {
    _visibleHeightFactor = ratio;
    _currentHeight = _targetHeight;
    setDirty();
}

LayoutSizes AdjustableHeightElement::sizes(Axis axis) const {
    if (axis == Axis::Vertical) return {.min = 0, .preferred = _currentHeight * _visibleHeightFactor};
    const auto* content = dynamic_cast<const LayoutSource*>(_content.get());
    return content ? content->sizes(axis) : LayoutSizes{0, 0, 0};
}

void AdjustableHeightElement::onFrame() {
    if (!_content) return;
    _targetHeight = _content->rect().height();
    const float step = _speed * deltaTime();
    // At speed 400 and a frame of 0.02 seconds the step is 8, so 100 heading for 130 becomes 108,
    // while a target of 104 is met exactly.
    setAndRebuild(_currentHeight, std::clamp(_targetHeight, _currentHeight - step, _currentHeight + step));
}

LayoutSizes MaxHeightLayout::sizes(Axis axis) const {
    const LayoutSizes group = _content->sizes(axis);
    if (axis == Axis::Horizontal) return group;
    return {std::min(_maxHeight, group.min), std::min(_maxHeight, group.preferred),
            std::min(_maxHeight, group.flexible)};
}

void MaxHeightLayout::onAfterLayout() {
    // The group may be the root of a layout of its own, whose rebuilds do not reach up here.
    setAndRebuild(_askedHeight, preferredHeight());
}

void DeportedUIElementLayout::follow() const {
    if (_reference->object().activeSelf())
        rect().setAnchoring(_reference->anchoring());
    else
        rect().setSizeDelta({0, 0});
}

}  // namespace kav::ui::utils::components
