/*
 * Moves a content rectangle within its parent, the view. Drag and wheel handlers set the anchored
 * position at once; after layout the view either measures the drag's speed or lets the content
 * coast and spring back, and then reports any change to the scrollbar and listeners. Limits come
 * from range, and overshoot tells how far a position lies outside them. _velocity links the
 * phases: a drag leaves its speed there for coast to use up, while the wheel and the scrollbar
 * clear it.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/anchoring.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scrollbar.h"

namespace engine {

namespace {

// Speeds are in units per second, times in seconds.
constexpr float RESTING_SPEED = 4;
constexpr float CATCHING_SPEED = 150;
constexpr float SPEED_SMOOTHING_TIME = 0.04f;
constexpr float SPRING_TIME = 0.06f;
constexpr float RESTING_DISTANCE = 0.1f;
constexpr float RUBBER_STIFFNESS = 0.55f;

/// What is left of a pull past the end: ever less, and never as much as the view.
float rubberStretch(float pull, float viewSize) {
    // In a view of 400 a pull of 100 eases to 55 and shows as 400 * 55 / 455, about 48.
    const float eased = std::abs(pull) * RUBBER_STIFFNESS;
    return viewSize > 0 ? std::copysign(viewSize * eased / (eased + viewSize), pull) : 0;
}

// The inverse of rubberStretch: about 48 in a view of 400 gives 100 again. No pull stretches as
// far as the view's size, so such a stretch is returned as it is.
float pullThatGives(float stretch, float viewSize) {
    const float slack = viewSize - std::abs(stretch);
    return slack > 0 ? stretch * viewSize / slack / RUBBER_STIFFNESS : stretch;
}

/// One step of a critically damped spring; gives the distance that is left.
float springBack(float distance, float& speed, float seconds) {
    // The exact solution for the time step, not an approximation, so long frames do not make it
    // unstable. From 100 at rest, 0.06 seconds leave 200 / e, about 74.
    const float drift = (speed + distance / SPRING_TIME) * seconds;
    const float decay = std::exp(-seconds / SPRING_TIME);
    speed = (speed - drift / SPRING_TIME) * decay;
    const float left = (distance + drift) * decay;
    if (std::abs(left) >= RESTING_DISTANCE) return left;
    speed = 0;
    return 0;
}

}  // namespace

const RectTransform& ScrollView::view() const {
    return parentOf(content());
}

Rect ScrollView::contentBounds() const {
    const Vector2 origin(content().localPosition());
    const Vector2 scale(content().localScale());
    return Rect::between(origin + content().rect().min() * scale, origin + content().rect().max() * scale);
}

// With 1000 units of content in a view of 400, hidden is 600: the highest position has the lower
// edges meeting, and 600 below it the upper edges meet. Content of 300 leaves 100 spare, which the
// anchors share out, so the range shrinks to a single point.
Rect ScrollView::range() const {
    const Rect bounds = contentBounds();
    const Vector2 hidden = bounds.size() - view().size();
    const Vector2 restingPlace = (content().anchorMin() + content().anchorMax()) / 2.f;
    const Vector2 lowerEdgesMeet = content().anchoredPosition() + view().rect().min() - bounds.min();

    const Vector2 most = lowerEdgesMeet + glm::max(-hidden, 0.f) * restingPlace;
    return Rect::between(most - glm::max(hidden, 0.f), most);
}

Vector2 ScrollView::overshoot(Vector2 position) const {
    if (_values.movement == ScrollMovement::Unrestricted) return Vector2(0);
    const Rect allowed = range();
    // Locked axes count as never overshot, so neither the spring nor the clamping moves them.
    Vector2 beyond = (position - glm::clamp(position, allowed.min(), allowed.max())) * freeAxes();
    // Rounding must not keep the content busy for ever.
    for (int i = 0; i < 2; ++i)
        if (std::abs(beyond[i]) < RESTING_DISTANCE / 10) beyond[i] = 0;
    return beyond;
}

Vector2 ScrollView::freeAxes() const {
    return {_values.horizontal ? 1 : 0, _values.vertical ? 1 : 0};
}

Vector2 ScrollView::normalizedPosition() const {
    const Rect allowed = range();
    // Measured down from the highest position, where the lower edges meet: 150 below it, with 600
    // hidden, is 0.25. An axis with nothing hidden reports the middle of its anchors instead.
    const Vector2 travelled = allowed.max() - content().anchoredPosition();
    Vector2 position = (content().anchorMin() + content().anchorMax()) / 2.f;
    for (int i = 0; i < 2; ++i)
        if (allowed.size()[i] > 0) position[i] = travelled[i] / allowed.size()[i];
    return position;
}

void ScrollView::setVerticalNormalizedPosition(float position) {
    stopMovement();
    const Rect allowed = range();
    setContentAnchoredPosition({content().anchoredPosition().x, allowed.max().y - position * allowed.height});
}

void ScrollView::setContentAnchoredPosition(Vector2 position) {
    content().setAnchoredPosition(position);
}

bool ScrollView::dragsAtOnce() const {
    return glm::length(_velocity) > CATCHING_SPEED;
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    // The first pointer keeps the drag; others are ignored until it ends.
    if (_drag || !isActiveAndEnabled()) return;
    stopMovement();
    const Vector2 position = content().anchoredPosition();
    _drag = Drag{event.pointerId, screenToLocal(view(), event.position), position, position};

    // Content that is caught on its way back stays under the finger.
    const Vector2 beyond = overshoot(position);
    // contentStart holds the position before stretching. Content shown 48 past the end of a view
    // of 400 stands for a pull of about 100, so the start moves on by the missing 52, and onDrag
    // stretches it back to 48.
    for (int i = 0; i < 2; ++i) _drag->contentStart[i] += pullThatGives(beyond[i], view().size()[i]) - beyond[i];
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!_drag || _drag->pointerId != event.pointerId) return;
    // Taken from the start of the drag and not from the last event, so stretching does not add up
    // from one event to the next.
    const Vector2 asked = _drag->contentStart + screenToLocal(view(), event.position) - _drag->pointerStart;
    const Vector2 pull = overshoot(asked);

    Vector2 position = content().anchoredPosition();
    for (int i = 0; i < 2; ++i) {
        const float stretch =
            _values.movement == ScrollMovement::Elastic ? rubberStretch(pull[i], view().size()[i]) : 0;
        // asked minus pull is the nearest allowed position, to which elastic movement adds the
        // softened pull.
        if (freeAxes()[i] != 0) position[i] = asked[i] - pull[i] + stretch;
    }
    setContentAnchoredPosition(position);
}

void ScrollView::onEndDrag(const PointerEvent& event) {
    // _velocity stays, so that coast carries on from the speed of the drag.
    if (_drag && _drag->pointerId == event.pointerId) _drag.reset();
}

void ScrollView::onScroll(const PointerEvent& event) {
    if (!_values.vertical || _drag || !isActiveAndEnabled()) return;
    stopMovement();
    const Vector2 asked = content().anchoredPosition() - Vector2(0, event.wheelSteps * _values.wheelStep);
    // The wheel stops dead at the ends, even when the movement is elastic.
    setContentAnchoredPosition(asked - overshoot(asked));
}

void ScrollView::onEnabled() {
    if (_values.verticalScrollbar)
        _values.verticalScrollbar->valueChanged.add(this, &ScrollView::setVerticalNormalizedPosition);
}

void ScrollView::onDisabled() {
    // onEnabled subscribes anew each time, so a subscription left here would be doubled.
    if (_values.verticalScrollbar) _values.verticalScrollbar->valueChanged.removeAll(this);
    _drag.reset();
    stopMovement();
    if (!_values.content) return;
    const Vector2 position = content().anchoredPosition();
    if (overshoot(position) != Vector2(0)) setContentAnchoredPosition(position - overshoot(position));
}

void ScrollView::onAfterLayout() {
    // Movement comes before the report, so listeners get this frame's final position.
    if (_drag)
        measureDragSpeed(deltaTime());
    else
        coast(deltaTime());
    reportChange();
}

void ScrollView::measureDragSpeed(float seconds) {
    if (!_values.inertia || seconds <= 0) return;
    const Vector2 position = content().anchoredPosition();
    const Vector2 speed = (position - _drag->lastContentPosition) / seconds;
    // The older speed keeps a share that fades with time, about 66% after a frame of 1/60 second.
    // A finger that rests before letting go thus loses its speed and does not fling the content.
    _velocity = lerp(speed, _velocity, std::exp(-seconds / SPEED_SMOOTHING_TIME));
    _drag->lastContentPosition = position;
}

void ScrollView::coast(float seconds) {
    const Vector2 start = content().anchoredPosition();
    const Vector2 beyond = overshoot(start);
    _velocity *= freeAxes();
    if (beyond == Vector2(0) && _velocity == Vector2(0)) return;

    Vector2 position = start;
    for (int i = 0; i < 2; ++i) {
        if (beyond[i] != 0 && _values.movement == ScrollMovement::Elastic) {
            // The spring takes over the speed of a fling that passes the end, and changes it in
            // place.
            position[i] += springBack(beyond[i], _velocity[i], seconds) - beyond[i];
        } else {
            // A power of the elapsed time makes slowing independent of the frame rate: at 0.135, a
            // speed of 500 is 67.5 after one second.
            _velocity[i] *= std::pow(_values.speedLeftAfterOneSecond, seconds);
            if (std::abs(_velocity[i]) < RESTING_SPEED) _velocity[i] = 0;
            position[i] += _velocity[i] * seconds;
        }
    }
    if (_values.movement == ScrollMovement::Clamped && overshoot(position) != Vector2(0)) {
        position -= overshoot(position);
        stopMovement();
    }
    setContentAnchoredPosition(position);
}

void ScrollView::reportChange() {
    if (contentBounds() == _reportedContent && view().rect() == _reportedView) return;
    // Stored first, because updateScrollbar reads _reportedContent, and so that a move made by a
    // listener is noticed next time.
    _reportedContent = contentBounds();
    _reportedView = view().rect();
    updateScrollbar();
    valueChanged.raise(normalizedPosition());
}

void ScrollView::updateScrollbar() const {
    if (!_values.verticalScrollbar) return;
    Scrollbar& scrollbar = *_values.verticalScrollbar;
    if (_values.hidesScrollbar) scrollbar.object().setActive(_values.vertical && range().height > RESTING_DISTANCE);

    // Pulling past an end shortens the handle: 50 beyond, in a view of 400 with 1000 of content,
    // gives 0.35 and not 0.4.
    const float inView = view().height() - std::abs(overshoot(content().anchoredPosition()).y);
    scrollbar.setSize(_reportedContent.height > 0 ? inView / _reportedContent.height : 1);
    // A raised valueChanged would come back through setVerticalNormalizedPosition and stop the
    // movement.
    scrollbar.setValueSilently(verticalNormalizedPosition());
}

}  // namespace engine
