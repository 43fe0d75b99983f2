/*
 * Lays out a slider's optional fill and handle from the track's fraction, and picks the line along
 * which drags are measured.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/anchoring.h"

namespace engine {

Slider::Slider(const Values& values)
    : Track(values.selectable, values.direction, values.minValue, values.maxValue, values.value),
      _fill(values.fill),
      _handle(values.handle) {}

void Slider::placeParts() {
    if (_fill) span(*_fill, 0, fraction());
    // Equal ends pin the handle's anchors to one point along the line.
    if (_handle) span(*_handle, fraction(), fraction());
}

const RectTransform& Slider::line() const {
    const auto& part = _handle ? _handle : _fill;
    return part ? parentOf(*part) : rect();
}

}  // namespace engine
