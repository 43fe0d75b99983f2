#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/event.h"
#include "engine/engine.h"
#include "engine/geometry/math.h"

namespace engine {

/// The pointer id of the mouse, whose left button is its touch. Fingers are numbered from 0.
inline constexpr int MOUSE_POINTER = -1;

enum class PointerPhase { Began, Moved, Ended, Cancelled };

/// What a finger, or the mouse with its button down, did in this frame.
struct PointerChange {
    int id;
    PointerPhase phase;
    Vector2 position;  ///< In pixels from the bottom left of the screen.
};

/// The letters and the digits of the main row have the value of their character: see `keyOf`.
enum class Key {
    Backspace = '\b',
    Enter = '\n',
    Escape = 27,
    Space = ' ',
    Minus = '-',
    Period = '.',
    Digit0 = '0',
    A = 'a',
    KeypadMinus = 256,
    KeypadPeriod,
    Keypad0,
};

/// The key that bears a lower-case letter, a digit or a sign.
constexpr Key keyOf(char character) {
    return static_cast<Key>(character);
}

constexpr Key keypadKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Keypad0) + digit);
}

/// Fingers, mouse and keyboard, as this frame sees them. The window, the driver and tests all feed it the same way.
///
/// What is fed shows from the next frame on, in order. However fast it comes, a pointer begins, moves and ends in
/// separate frames, and a frame has one key at most; the moves of one frame are merged.
class Input final : public System {
public:
    /// Raised in this order at the start of every frame, once its input is known.
    core::Event<> gestureStage;
    core::Event<> uiStage;

    /// At most one for each pointer.
    const std::vector<PointerChange>& pointerChanges() const { return _changes; }
    /// Where the mouse is, button down or not; nothing while it is outside the window.
    std::optional<Vector2> mousePosition() const { return _mousePosition; }

    /// A gesture has taken the pointer for a drag, a pinch or a long press, so lifting it is no click.
    /// Holds up to and including the frame in which the pointer ends.
    bool isClaimed(int pointer) const;
    void claim(int pointer);

    /// The key went down in this frame.
    bool keyDown(Key key) const { return _key == key; }
    /// The characters typed in this frame, in UTF-8. Enter is a line feed and Backspace is character 8.
    const std::string& typedText() const { return _text; }

    /// Notches turned in this frame, positive away from the user.
    float wheelSteps() const { return _wheelSteps; }
    /// A tenth for each notch.
    float wheelAxis() const { return _wheelSteps * 0.1f; }
    /// For whatever scrolls under the mouse: the rest of the frame sees no wheel.
    void consumeWheel() { _wheelSteps = 0; }

    /// Whether a finger may stand in for the mouse where only the mouse is listened to.
    bool simulateMouseWithTouches() const { return _simulateMouseWithTouches; }
    void setSimulateMouseWithTouches(bool simulate) { _simulateMouseWithTouches = simulate; }

    /// A move of the mouse with its button up only changes `mousePosition`. Other changes that make no sense (the end
    /// of a pointer that is not down) are dropped.
    void feedPointer(int id, PointerPhase phase, Vector2 position);
    void feedMouseLeft();
    void feedWheel(float steps);
    /// Enter and Backspace also type their character; for any other key that is up to `feedText`.
    void feedKey(Key key);
    void feedText(std::string text);
    /// Something that was fed has not shown yet.
    bool hasPending() const { return !_pending.empty(); }

private:
    struct MouseLeft {};
    struct Wheel {
        float steps;
    };
    struct Pointer {
        int id;
        Vector2 position;
        bool claimed = false;
    };

    void onInput() override;
    void forgetLastFrame();
    // Each is false when it has to wait for the next frame.
    bool take(const PointerChange& change);
    bool take(MouseLeft);
    bool take(Wheel wheel);
    bool take(Key key);
    bool take(const std::string& text);

    std::vector<std::variant<PointerChange, MouseLeft, Wheel, Key, std::string>> _pending;
    std::vector<Pointer> _down;
    std::vector<PointerChange> _changes;
    std::optional<Vector2> _mousePosition;
    std::optional<Key> _key;
    std::string _text;
    float _wheelSteps = 0;
    bool _simulateMouseWithTouches = false;
};

/// Of the current engine.
Input& input();

}  // namespace engine
