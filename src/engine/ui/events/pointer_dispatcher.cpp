/*
 * Follows the mouse and each finger from press to release and sends what happens to the objects
 * concerned. A press chooses the targets, movement may turn it into a drag, and the release
 * settles whether it was a click. Targets are kept as handles between events, because any handler
 * may change the scene. Within a frame, the reported pointer changes are worked through before the
 * mouse's movement and wheel.
 */
#include "engine/ui/events/pointer_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/platform/console.h"
#include "engine/touch/input.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

/// In pixels: a twentieth of an inch, but enough for an unsteady hand on a coarse screen.
float dragThreshold() {
    // At 96 dots per inch a twentieth is 4.8, so 8 holds; at 400 it is 20.
    return std::max(8.f, screen().dpi / 20);
}

// The click handler is looked for first, so an object that handles both presses and clicks is a
// target, while one that handles only presses ends the search with null.
SceneObject* clickTargetOf(SceneObject* hit) {
    while (hit && !findRunning<PointerClickHandler>(*hit))
        hit = findRunning<PointerDownHandler>(*hit) ? nullptr : hit->parent();
    return hit;
}

/// A handler that throws must not leave the pointer half way through a change.
template <class Handler>
void send(const Handle<SceneObject>& object, void (Handler::*operation)(const PointerEvent&), PointerEvent event) {
    console::guarded([&] { deliver(object.get(), operation, event); });
}

}  // namespace

PointerDispatcher::PointerDispatcher(Engine& engine) : _input(engine.system<Input>()) {
    _mouse.event.pointerId = MOUSE_POINTER;
    _input.uiStage.add(this, &PointerDispatcher::dispatch);
}

void PointerDispatcher::dispatch() {
    // These also update the mouse's position, so `followMouse` does not test the same spot again
    // unless the wheel has turned.
    for (const PointerChange& change : _input.pointerChanges()) follow(change);
    followMouse();
}

void PointerDispatcher::followMouse() {
    const auto position = _input.mousePosition();
    if (!position) return hover(_mouse, nullptr);
    if (*position == _mouse.event.position && _input.wheelSteps() == 0) return;

    _mouse.event.position = *position;
    // A handle, because the hover events sent next may remove the object; it is tested again
    // before the wheel is handled.
    const Handle<SceneObject> hit = uiObjectAt(*position);
    hover(_mouse, hit.get());
    if (!hit || _input.wheelSteps() == 0) return;

    // What lies behind an overlay does not get the wheel, whether or not something here scrolls.
    PointerEvent event = _mouse.event;
    // Set on a copy, so that later hover and press events of the mouse do not carry the steps.
    event.wheelSteps = _input.wheelSteps();
    SceneObject* scrollable = findHandler<ScrollHandler>(hit.get());
    if (scrollable || canvasOf(*hit).isOverlay()) _input.consumeWheel();
    send(scrollable, &ScrollHandler::onScroll, event);
}

void PointerDispatcher::follow(const PointerChange& change) {
    Pointer& pointer = pointerWithId(change.id);
    pointer.event.position = change.position;
    // A cancelled pointer is over nothing: the release below still sends the up and the end of a
    // drag, but can find no click.
    SceneObject* hit = change.phase == PointerPhase::Cancelled ? nullptr : uiObjectAt(change.position);
    hover(pointer, hit);
    if (change.phase == PointerPhase::Began) return press(pointer, hit);
    if (change.phase == PointerPhase::Moved) return move(pointer);

    // A claimed pointer likewise ends its press and drag without clicking.
    release(pointer, _input.isClaimed(change.id) ? nullptr : hit);
    if (change.id == MOUSE_POINTER) return;
    // The exits must go out before the finger is forgotten; `pointer` refers into `_fingers` and
    // is not to be used after the erasure.
    hover(pointer, nullptr);
    std::erase_if(_fingers, [&](const Pointer& finger) { return finger.event.pointerId == change.id; });
}

// The reference holds only until a finger is added or erased, since either can move the others in
// memory.
PointerDispatcher::Pointer& PointerDispatcher::pointerWithId(int id) {
    if (id == MOUSE_POINTER) return _mouse;
    for (Pointer& finger : _fingers)
        if (finger.event.pointerId == id) return finger;
    return _fingers.emplace_back(Pointer{.event = {.pointerId = id}});
}

// Compares the old and new chains of parents. From one button to another in the same panel, the
// first is left and the second entered, while the panel hears nothing. Exits go before enters, and
// the new chain is stored before either.
void PointerDispatcher::hover(Pointer& pointer, SceneObject* hit) {
    std::vector<Handle<SceneObject>> now;
    for (SceneObject* object = hit; object; object = object->parent()) now.emplace_back(object);
    const auto before = std::exchange(pointer.hovered, now);

    const auto lacks = [](const auto& objects, const Handle<SceneObject>& object) {
        return std::find(objects.begin(), objects.end(), object) == objects.end();
    };
    for (const auto& object : before)
        if (lacks(now, object)) send(object, &PointerHoverHandler::onPointerExit, pointer.event);
    for (const auto& object : now)
        if (lacks(before, object)) send(object, &PointerHoverHandler::onPointerEnter, pointer.event);
}

void PointerDispatcher::press(Pointer& pointer, SceneObject* hit) {
    pointer.event.pressPosition = pointer.event.position;
    pointer.draggable = findHandler<DragHandler>(hit);
    pointer.clickable = clickTargetOf(hit);
    SceneObject* listener = findHandler<PointerDownHandler>(hit);

    const bool atOnce = pointer.draggable && findRunning<DragHandler>(*pointer.draggable)->dragsAtOnce();
    // When the drag starts at once, another object's listener is passed over, as `beginDrag` would
    // take the press from it straight away.
    if (!atOnce || listener == pointer.draggable.get()) {
        pointer.pressed = listener ? listener : findHandler<PointerUpHandler>(hit);
        send(listener, &PointerDownHandler::onPointerDown, pointer.event);
    }
    if (atOnce) beginDrag(pointer);
}

void PointerDispatcher::move(Pointer& pointer) {
    if (!pointer.draggable) return;
    if (!pointer.dragging) {
        // Measured from where the press began, so slow movement adds up; once dragging, the
        // distance no longer matters.
        if (glm::distance(pointer.event.position, pointer.event.pressPosition) < dragThreshold()) return;
        beginDrag(pointer);
    }
    send(pointer.draggable, &DragHandler::onDrag, pointer.event);
}

void PointerDispatcher::beginDrag(Pointer& pointer) {
    pointer.dragging = true;
    // Without a target the release cannot click, even back where the press began.
    pointer.clickable = nullptr;
    // The object that is dragged keeps its press until the release. Any other gets its up now, and
    // the exchange keeps it from getting a second one.
    if (pointer.pressed != pointer.draggable)
        send(std::exchange(pointer.pressed, nullptr), &PointerUpHandler::onPointerUp, pointer.event);
    send(pointer.draggable, &DragHandler::onBeginDrag, pointer.event);
}

void PointerDispatcher::release(Pointer& pointer, SceneObject* hit) {
    const auto clickable = std::exchange(pointer.clickable, nullptr);
    const auto draggable = std::exchange(pointer.draggable, nullptr);
    // Compares targets, not hits, so pressing a button's icon and releasing on its label still
    // clicks. Settled before the up is sent, whose handlers may change the scene.
    const bool clicked = clickable && clickable.get() == clickTargetOf(hit);

    send(std::exchange(pointer.pressed, nullptr), &PointerUpHandler::onPointerUp, pointer.event);
    if (clicked) send(clickable, &PointerClickHandler::onPointerClick, pointer.event);
    if (std::exchange(pointer.dragging, false)) send(draggable, &DragHandler::onEndDrag, pointer.event);
}

}  // namespace engine
