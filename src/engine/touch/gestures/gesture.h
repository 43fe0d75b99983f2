#pragma once

#include "core/event.h"
#include "engine/scene/component.h"
#include "engine/touch/touch_point.h"

namespace engine {

enum class PointerPhase;

/// A gesture that lasts goes Possible, Began, Changed..., Recognized; one of a moment goes straight to Recognized.
enum class GestureState { Possible, Began, Changed, Recognized, Failed, Cancelled };

/// Recognises something in the touches that begin on its object or beneath it (see TouchManager).
///
/// The first gesture to begin or be recognised makes the taps and long presses fail that share a touch with it. One
/// that is over waits until its last touch has lifted and is then reset; a lasting one restarts at once instead.
/// An exception that leaves a hook or a listener goes to the console.
class Gesture : public Component {
public:
    GestureState state() const { return _state; }
    GestureState previousState() const { return _previousState; }
    const Touches& activeTouches() const { return _touches; }

    /// Where the gesture last reported, in pixels from the bottom left, and where it came from.
    Vector2 screenPosition() const { return _position; }
    Vector2 previousScreenPosition() const { return _previousPosition; }
    /// The same in fractions of the screen's width and height.
    Vector2 normalizedScreenPosition() const;
    Vector2 previousNormalizedScreenPosition() const;

protected:
    enum class Kind {
        Observer,   ///< Takes nothing from others, and loses nothing to them.
        Momentary,  ///< Fails when another wins.
        Lasting,    ///< May begin whatever others do, and claims its pointers from the UI.
    };

    explicit Gesture(Kind kind) : _kind(kind) {}

    /// Calls the hook of that state.
    void setState(GestureState state);
    bool isUnderWay() const { return _state == GestureState::Began || _state == GestureState::Changed; }
    void setScreenPositions(Vector2 position, Vector2 previousPosition);
    /// Lifting the active touches will be no click for the UI.
    void claimTouches() const;
    static float pixelsIn(float centimeters);

    // Called unless the gesture is over, with `activeTouches` up to date.
    virtual void touchesBegan(const Touches&) {}
    virtual void touchesMoved(const Touches&) {}
    virtual void touchesEnded(const Touches&) {}
    /// In every frame in which it has touches.
    virtual void whileTouched() {}

    virtual void onBegan() {}
    virtual void onChanged() {}
    virtual void onRecognized() {}
    virtual void onFailed() {}
    virtual void onCancelled() {}

    /// Forgets everything, to be Possible again.
    virtual void reset();
    /// Resets, then takes the touches that are still down as if they had just begun.
    virtual void restart();

    /// Cancels the gesture.
    void onDisabled() override;

private:
    friend class TouchManager;

    void receive(PointerPhase phase, Touches touches);
    void tick();
    void yield();
    bool isOver() const { return _state != GestureState::Possible && !isUnderWay(); }
    void callHook(PointerPhase phase, const Touches& touches);
    void settle();

    Kind _kind;
    GestureState _state = GestureState::Possible;
    GestureState _previousState = GestureState::Possible;
    Touches _touches;
    Vector2 _position{0};
    Vector2 _previousPosition{0};
};

}  // namespace engine
