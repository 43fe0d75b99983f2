/*
 * Maps a value to the place of a handle that covers part of a line, and a dragged place back to a
 * value. Both ways use shownSize, so handle and pointer agree.
 */
#include "engine/ui/controls/scrollbar.h"

#include <algorithm>

#include "engine/ui/anchoring.h"

namespace engine {

Scrollbar::Scrollbar(const Values& values)
    : Track(values.selectable, values.direction, 0, 1, values.value),
      _handle(values.handle),
      _size(clamp01(values.size)),
      _minHandleLength(values.minHandleLength) {}

void Scrollbar::setSize(float size) {
    _size = clamp01(size);
    placeParts();
}

void Scrollbar::onGrabbed(float place) {
    // At value 0.5 and size 0.2 the handle starts at 0.4, so a press at 0.45 grips it at 0.05.
    _grip = place - value() * (1 - shownSize());
    if (_grip < 0 || _grip > shownSize()) _grip = shownSize() / 2;
}

void Scrollbar::onDraggedTo(float place) {
    // A handle that fills the line has no travel to divide by.
    if (shownSize() < 1) setValue((place - _grip) / (1 - shownSize()));
}

void Scrollbar::placeParts() {
    if (!_handle) return;
    const float start = value() * (1 - shownSize());
    span(*_handle, start, start + shownSize());
}

const RectTransform& Scrollbar::line() const {
    return _handle ? parentOf(*_handle) : rect();
}

float Scrollbar::shownSize() const {
    return std::max(_size, inverseLerp(0, lineLength(), _minHandleLength));
}

}  // namespace engine
