/*
 * Turns a pointer's position along a line into a place between 0 and 1, and holds the value that
 * this place stands for. A drag belongs to the pointer that began it; its events go through
 * `placeOf` to the subclass's `onDraggedTo`. Setting the value, silently or not, ends in
 * `placeParts`, so the parts follow it.
 */
#include "engine/ui/controls/track.h"

#include "engine/ui/canvas.h"

namespace engine {

namespace {

/// Not a number gives `min`.
float within(float min, float max, float value) {
    return value > min ? (value < max ? value : max) : min;
}

}  // namespace

// Leaves the parts alone, since `placeParts` has no override yet while the base is built;
// `onEnabled` places them first.
Track::Track(const SelectableValues& selectable, Direction direction, float min, float max, float value)
    : Selectable(selectable), _direction(direction), _min(min), _max(max), _value(within(min, max, value)) {}

void Track::setValue(float value) {
    const float before = _value;
    setValueSilently(value);
    // Compared after clamping: at the top of a range from 0 to 1, setting 5 raises nothing.
    if (_value != before) valueChanged.raise(_value);
}

void Track::setValueSilently(float value) {
    _value = within(_min, _max, value);
    placeParts();
}

void Track::onBeginDrag(const PointerEvent& event) {
    // Tests whether an id is held, not its value, so pointer 0 also keeps others out.
    if (_draggedBy || !accepts(event)) return;
    _draggedBy = event.pointerId;
    onGrabbed(placeOf(event));
    onDrag(event);
}

void Track::onDrag(const PointerEvent& event) {
    if (_draggedBy == event.pointerId && isUsable()) onDraggedTo(placeOf(event));
}

void Track::onEndDrag(const PointerEvent& event) {
    if (_draggedBy == event.pointerId) _draggedBy.reset();
}

void Track::onEnabled() {
    Selectable::onEnabled();
    placeParts();
}

void Track::onDisabled() {
    Selectable::onDisabled();
    // No end of the drag may arrive once disabled, and an id left here would refuse every later
    // pointer.
    _draggedBy.reset();
}

float Track::lineLength() const {
    return line().size()[axisIndex()];
}

void Track::span(RectTransform& part, float from, float to) const {
    Anchoring anchoring = part.anchoring();
    // Reversed, the ends also swap, to keep the lesser anchor first: 0 to 0.3 becomes 0.7 to 1.
    anchoring.anchorMin[axisIndex()] = isReversed() ? 1 - to : from;
    anchoring.anchorMax[axisIndex()] = isReversed() ? 1 - from : to;
    part.setAnchoring(anchoring);
}

int Track::axisIndex() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Track::isReversed() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float Track::placeOf(const PointerEvent& event) const {
    const float along = (screenToLocal(line(), event.position) - line().rect().min())[axisIndex()];
    const float place = lineLength() > 0 ? along / lineLength() : 0;
    return isReversed() ? 1 - place : place;
}

}  // namespace engine
