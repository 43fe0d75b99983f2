/*
 * Keeps a list of held touches, each with the gestures chosen for it when it began, and passes
 * every frame's pointer changes on to them. `update` runs in the gesture stage, when `Input` has
 * settled the frame's changes and before the UI stage. It brings positions up to date, delivers
 * moves, ends and cancellations, then adds new touches and delivers those, and ticks the gestures
 * last. `_held` is the state that these steps share, so their order matters.
 */
#include "engine/touch/touch_manager.h"

#include <algorithm>

#include "engine/platform/console.h"
#include "engine/scene/scene_object.h"
#include "engine/touch/gestures/two_point_gesture.h"
#include "engine/touch/input_sources.h"
#include "engine/touch/touch_layers.h"

namespace engine {

namespace {

constexpr float CENTIMETERS_PER_INCH = 2.54f;
/// Stands in for the density of a screen that does not tell its own.
constexpr float USUAL_DPI = 96;

bool includes(const std::vector<Handle<Gesture>>& gestures, const Gesture& wanted) {
    return std::any_of(gestures.begin(), gestures.end(),
                       [&](const Handle<Gesture>& gesture) { return gesture.get() == &wanted; });
}

bool canPinch(const std::vector<Handle<Gesture>>& gestures) {
    return std::any_of(gestures.begin(), gestures.end(),
                       [](const Handle<Gesture>& gesture) { return dynamic_cast<TwoPointGesture*>(gesture.get()); });
}

template <class Source>
bool anyEnabled(const std::vector<Handle<InputSource>>& sources) {
    return std::any_of(sources.begin(), sources.end(), [](const Handle<InputSource>& source) {
        return dynamic_cast<Source*>(source.get()) && source->isActiveAndEnabled();
    });
}

}  // namespace

TouchManager::TouchManager(Engine& engine) : _input(engine.system<Input>()) {
    _input.gestureStage.add(this, &TouchManager::update);
}

float TouchManager::dotsPerCentimeter() const {
    // At 96 dots per inch this gives about 37.8 pixels to the centimetre.
    return (screen().dpi > 0 ? screen().dpi : USUAL_DPI) / CENTIMETERS_PER_INCH;
}

void TouchManager::addLayer(TouchLayer& layer) {
    _layers.emplace_back(layer);
}

// If no layer finds anything, target and layer stay empty. Such a touch is still held and
// announced by `touchesBegan`, but has no gestures.
TouchPoint TouchManager::probe(Vector2 position) const {
    TouchPoint point{.position = position, .previousPosition = position};
    for (const Handle<TouchLayer>& layer : _layers) {
        if (!layer || !layer->isActiveAndEnabled()) continue;
        point.target = layer->targetAt(position);
        if (!point.target) continue;
        point.layer = layer;
        break;
    }
    return point;
}

void TouchManager::update() {
    for (Held& held : _held) {
        // Done for each held touch, so one that stays still has equal positions and shows no
        // movement.
        held.point->previousPosition = held.point->position;
        for (const PointerChange& change : _input.pointerChanges())
            if (change.id == held.point->id) held.point->position = change.position;
    }
    deliver(PointerPhase::Moved);
    // Ended touches leave `_held` before new ones are added, so a finger that lands as another
    // lifts does not join the lifted one's gestures.
    deliver(PointerPhase::Ended);
    deliver(PointerPhase::Cancelled);
    for (const PointerChange& change : _input.pointerChanges())
        if (change.phase == PointerPhase::Began && accepts(change.id)) console::guarded([&] { begin(change); });
    // Follows the whole loop, so two fingers that land in one frame reach a shared gesture in one
    // call.
    deliver(PointerPhase::Began);

    // The list is gathered anew: a gesture whose last touch has just ended gets no tick.
    for (const Handle<Gesture>& gesture : heldGestures())
        if (gesture) gesture->tick();
}

bool TouchManager::accepts(int pointer) const {
    if (_sources.empty()) return true;
    const bool mouseListens = anyEnabled<MouseInputSource>(_sources);
    if (pointer == MOUSE_POINTER) return mouseListens;
    // A finger that plays the mouse is accepted while nothing is held. Of two that land together,
    // the first is held by the time the second is asked about, so the second is refused.
    return anyEnabled<TouchInputSource>(_sources) ||
           (mouseListens && _input.simulateMouseWithTouches() && _held.empty());
}

void TouchManager::begin(const PointerChange& change) {
    const auto point = std::make_shared<TouchPoint>(probe(change.position));
    point->id = change.id;
    _held.push_back({point, gesturesFor(*point)});
}

TouchManager::Gestures TouchManager::gesturesFor(const TouchPoint& point) const {
    Gestures gestures;
    for (const SceneObject* object = point.target.get(); object; object = object->parent())
        for (const auto& component : object->components())
            if (auto* gesture = dynamic_cast<Gesture*>(component.get()); gesture && gesture->isActiveAndEnabled())
                gestures.emplace_back(gesture);

    // The new touch takes over the held touch's whole list in place of its own, and `target` still
    // names what it landed on. Both lists need a two-point gesture; otherwise the touch keeps its
    // own.
    if (canPinch(gestures))
        for (const Held& held : _held)
            if (canPinch(held.gestures)) return held.gestures;
    return gestures;
}

// The touches come in the order in which they began, not in that of the changes.
Touches TouchManager::touchesIn(PointerPhase phase) const {
    Touches touches;
    for (const Held& held : _held)
        for (const PointerChange& change : _input.pointerChanges())
            if (change.id == held.point->id && change.phase == phase) touches.push_back(held.point);
    return touches;
}

void TouchManager::deliver(PointerPhase phase) {
    const Touches touches = touchesIn(phase);
    if (touches.empty()) return;

    for (const Handle<Gesture>& gesture : heldGestures()) {
        // Checked again here, since an earlier gesture's `receive` may have destroyed this one.
        if (!gesture) continue;
        Touches own;
        for (const Held& held : _held)
            if (contains(touches, held.point) && includes(held.gestures, *gesture)) own.push_back(held.point);
        // `own` is empty for a held gesture whose touches have no change in this phase; it is
        // called all the same.
        gesture->receive(phase, std::move(own));
    }

    if (phase == PointerPhase::Began)
        console::guarded([&] { touchesBegan.raise(touches); });
    else if (phase == PointerPhase::Moved)
        console::guarded([&] { touchesMoved.raise(touches); });
    else
        std::erase_if(_held, [&](const Held& held) { return contains(touches, held.point); });
}

// Two fingers of a pinch list the same gesture, and without the check for duplicates it would
// receive and tick twice.
TouchManager::Gestures TouchManager::heldGestures() const {
    Gestures gestures;
    for (const Held& held : _held)
        for (const Handle<Gesture>& gesture : held.gestures)
            if (gesture && !includes(gestures, *gesture)) gestures.push_back(gesture);
    return gestures;
}

// Touches that the winner has no part in are passed over, so gestures found on those alone carry
// on. A rival that shares two touches with the winner is told twice.
void TouchManager::award(const Gesture& winner) {
    for (const Held& held : _held) {
        if (!includes(held.gestures, winner)) continue;
        for (const Handle<Gesture>& rival : held.gestures)
            if (rival && rival.get() != &winner) rival->yield();
    }
}

TouchManager& touchManager() {
    return Engine::current().system<TouchManager>();
}

}  // namespace engine
