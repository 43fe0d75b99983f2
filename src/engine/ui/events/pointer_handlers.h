#pragma once

#include "engine/geometry/math.h"
#include "engine/ui/running.h"

/// What a component implements to hear of fingers and the mouse. An event goes to the topmost graphic under the
/// pointer and rises through its parents to the first object with an active, enabled component that handles its kind.
namespace engine {

/// A finger counts as the left button.
enum class PointerButton { Left, Right, Middle };

/// Positions are in pixels from the lower left corner of the screen.
struct PointerEvent {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position{0};
    Vector2 pressPosition{0};
    float wheelSteps = 0;  ///< Positive away from the user.
};

/// Also keeps clicks from rising any further.
class PointerDownHandler {
public:
    virtual void onPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// For the object that took the press, wherever the pointer is by then; also when a drag takes the press away.
class PointerUpHandler {
public:
    virtual void onPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// Pressed and released on the object, with no drag between.
class PointerClickHandler {
public:
    virtual void onPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// For every object from the one under the pointer upwards. A finger that lifts leaves.
class PointerHoverHandler {
public:
    virtual void onPointerEnter(const PointerEvent& /*event*/) {}
    virtual void onPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~PointerHoverHandler() = default;
};

/// For the left button only.
class DragHandler {
public:
    /// Whether a press is a drag at once, and not only when it has moved some way.
    virtual bool dragsAtOnce() const { return false; }
    virtual void onBeginDrag(const PointerEvent& event) = 0;
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent& event) = 0;

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void onScroll(const PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

/// Activation without a pointer.
class SubmitHandler {
public:
    virtual void onSubmit() = 0;

protected:
    ~SubmitHandler() = default;
};

/// The first object, from this one upwards, that handles that kind of event; null without one.
template <class Handler>
SceneObject* findHandler(SceneObject* object) {
    while (object && !findRunning<Handler>(*object)) object = object->parent();
    return object;
}

/// To every handler on that object, if there is an object.
template <class Handler>
void deliver(SceneObject* object, void (Handler::*operation)(const PointerEvent&), const PointerEvent& event) {
    if (object) forEachRunning<Handler>(*object, [&](Handler& handler) { (handler.*operation)(event); });
}

/// `deliverUpwards(target, &PointerClickHandler::onPointerClick, event)`
template <class Handler>
void deliverUpwards(SceneObject& object, void (Handler::*operation)(const PointerEvent&), const PointerEvent& event) {
    deliver(findHandler<Handler>(&object), operation, event);
}

}  // namespace engine
