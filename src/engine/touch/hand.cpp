/*
 * Turns acts such as a tap, a drag or typed text into raw events for `Input` and runs frames so
 * that they show. Longer acts are built from `press`, `moveTo`, `hold` and `release`, which share
 * `_position`, the finger's last place. `moveTo` and `release` go on from there, so `press` has to
 * come first.
 */
#include "engine/touch/hand.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "engine/touch/touch_manager.h"

namespace engine {

namespace {

constexpr float TAP_SECONDS = 0.04f;
constexpr float LONG_PRESS_SECONDS = 1.2f;
constexpr int PINCH_FRAMES = 30;
constexpr float NARROWEST_PINCH_CENTIMETERS = 1.5f;

// Counts 60 frames to the second, rounded: a tap's 0.04 s is 2.4 frames and becomes 2, a long
// press of 1.2 s becomes 72.
long framesIn(float seconds) {
    return std::lround(seconds * 60);
}

std::optional<Key> keyThatTypes(char32_t character) {
    if (character >= U'A' && character <= U'Z') character += U'a' - U'A';
    return character < 128 ? std::optional(keyOf(static_cast<char>(character))) : std::nullopt;
}

}  // namespace

// One frame runs in any case; more follow while `Input` holds something back for a later one.
void Hand::flush() {
    do {
        _runFrame();
    } while (input().hasPending());
}

void Hand::press(Vector2 position) {
    _position = position;
    input().feedPointer(_pointer, PointerPhase::Began, position);
    flush();
}

void Hand::moveTo(Vector2 position, float seconds) {
    const Vector2 from = _position;
    const long frames = std::max(1L, framesIn(seconds));
    for (long frame = 1; frame <= frames; ++frame) {
        _position = lerp(from, position, static_cast<float>(frame) / static_cast<float>(frames));
        input().feedPointer(_pointer, PointerPhase::Moved, _position);
        flush();
    }
}

void Hand::hold(float seconds) {
    for (long frames = framesIn(seconds); frames > 0; --frames) _runFrame();
}

void Hand::release() {
    input().feedPointer(_pointer, PointerPhase::Ended, _position);
    flush();
}

void Hand::tap(Vector2 position) {
    press(position);
    hold(TAP_SECONDS);
    release();
}

void Hand::longPress(Vector2 position) {
    press(position);
    hold(LONG_PRESS_SECONDS);
    release();
}

void Hand::drag(Vector2 from, Vector2 to, float seconds) {
    press(from);
    moveTo(to, seconds);
    release();
}

void Hand::pinch(Vector2 center, float pixels) {
    // Both fingers are fed before the flush, so they change in the same frame.
    const auto feedBoth = [&](PointerPhase phase, float distance) {
        input().feedPointer(0, phase, center - Vector2(distance / 2, 0));
        input().feedPointer(1, phase, center + Vector2(distance / 2, 0));
        flush();
    };
    // A pinch inwards starts wider by what it will lose, so the fingers end at the narrowest
    // distance and do not cross. If that is 60 pixels, -100 takes them from 160 to 60.
    const float start = NARROWEST_PINCH_CENTIMETERS * touchManager().dotsPerCentimeter() + std::max(0.f, -pixels);
    feedBoth(PointerPhase::Began, start);
    for (int frame = 1; frame <= PINCH_FRAMES; ++frame)
        feedBoth(PointerPhase::Moved, start + pixels * (static_cast<float>(frame) / PINCH_FRAMES));
    feedBoth(PointerPhase::Ended, start + pixels);
}

void Hand::wheel(Vector2 position, float steps) {
    input().feedPointer(MOUSE_POINTER, PointerPhase::Moved, position);
    for (double left = steps; left != 0;) {
        // 2.5 steps become 1, 1 and 0.5. The last notch is `left` itself, so the subtraction gives
        // exactly 0 and ends the loop.
        const double notch = std::clamp(left, -1.0, 1.0);
        input().feedWheel(static_cast<float>(notch));
        flush();
        left -= notch;
    }
    // A finger's hand takes the mouse away again; with no flush here, that shows in the next frame
    // to run.
    if (_pointer != MOUSE_POINTER) input().feedMouseLeft();
}

void Hand::type(std::string_view text) {
    for (const char32_t character : core::decodeUtf8(text)) {
        const std::optional<Key> stroke = keyThatTypes(character);
        if (stroke) input().feedKey(*stroke);
        // `feedKey` has already typed Enter and Backspace, which would otherwise come twice. An
        // empty `stroke` equals neither, so a character without a key still gets its text.
        if (stroke != Key::Enter && stroke != Key::Backspace) input().feedText(core::encodeUtf8({&character, 1}));
        flush();
    }
}

void Hand::key(Key key) {
    input().feedKey(key);
    flush();
}

}  // namespace engine
