/*
 * Queues whatever is fed and, once a frame, moves as much of it as fits into that frame's state.
 * `onInput` clears the last frame, offers the queue in order to the `take` overloads and stops at
 * the first that refuses; then it raises the gesture stage and the UI stage. `_down` and
 * `_mousePosition` outlive the frame, while changes, key, text and wheel do not.
 */
#include "engine/touch/input.h"

#include <algorithm>

#include "engine/platform/console.h"

namespace engine {

namespace {

template <class Items>
auto* withId(Items& items, int id) {
    const auto found = std::find_if(items.begin(), items.end(), [id](const auto& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

bool Input::isClaimed(int pointer) const {
    const Pointer* down = withId(_down, pointer);
    return down && down->claimed;
}

void Input::claim(int pointer) {
    if (Pointer* down = withId(_down, pointer)) down->claimed = true;
}

void Input::feedPointer(int id, PointerPhase phase, Vector2 position) {
    // The last stretch becomes a move of its own, so listeners see it before the end. If the
    // pointer is already there, `take` drops the move and no frame is lost.
    if (phase == PointerPhase::Ended) _pending.emplace_back(PointerChange{id, PointerPhase::Moved, position});
    _pending.emplace_back(PointerChange{id, phase, position});
}

void Input::feedMouseLeft() {
    _pending.emplace_back(MouseLeft{});
}

void Input::feedWheel(float steps) {
    _pending.emplace_back(Wheel{steps});
}

void Input::feedKey(Key key) {
    _pending.emplace_back(key);
    if (key == Key::Enter || key == Key::Backspace) feedText({static_cast<char>(key)});
}

void Input::feedText(std::string text) {
    _pending.emplace_back(std::move(text));
}

void Input::onInput() {
    forgetLastFrame();
    auto next = _pending.begin();
    while (next != _pending.end() && std::visit([this](const auto& fed) { return take(fed); }, *next)) ++next;
    // What was taken leaves the queue before the stages are raised, so anything a listener feeds
    // is kept for the next frame.
    _pending.erase(_pending.begin(), next);

    console::guarded([this] { gestureStage.raise(); });
    uiStage.raise();
}

// A pointer that ended stays in `_down` until now, which keeps its claim readable throughout its
// last frame.
void Input::forgetLastFrame() {
    for (const PointerChange& change : _changes)
        if (change.phase == PointerPhase::Ended || change.phase == PointerPhase::Cancelled)
            std::erase_if(_down, [&](const Pointer& pointer) { return pointer.id == change.id; });
    _changes.clear();
    _key.reset();
    _text.clear();
    _wheelSteps = 0;
}

bool Input::take(const PointerChange& change) {
    Pointer* down = withId(_down, change.id);
    PointerChange* earlier = withId(_changes, change.id);
    const bool moved = change.phase == PointerPhase::Moved;
    if (moved && down && down->position == change.position) return true;
    // Two moves can share a frame, but no other pair for one pointer can. A press at A and a
    // release at B, fed together, take three frames: began at A, moved to B, ended at B.
    if (earlier && !(moved && earlier->phase == PointerPhase::Moved)) return false;

    if (change.id == MOUSE_POINTER && change.phase != PointerPhase::Cancelled) _mousePosition = change.position;
    // Drops a second beginning of a pointer that is down, and a move or an end of one that is not.
    // This comes after the mouse position is stored, so hovering still counts.
    if ((change.phase == PointerPhase::Began) == (down != nullptr)) return true;

    if (down)
        down->position = change.position;
    else
        _down.push_back({change.id, change.position});
    if (earlier)
        *earlier = change;
    else
        _changes.push_back(change);
    return true;
}

bool Input::take(MouseLeft) {
    _mousePosition.reset();
    return true;
}

bool Input::take(Wheel wheel) {
    _wheelSteps += wheel.steps;
    return true;
}

bool Input::take(Key key) {
    // A second key waits, and everything fed after it waits too, so text stays with its key.
    if (_key) return false;
    _key = key;
    return true;
}

bool Input::take(const std::string& text) {
    _text += text;
    return true;
}

Input& input() {
    return Engine::current().system<Input>();
}

}  // namespace engine
