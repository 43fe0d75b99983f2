#pragma once

#include "engine/touch/gestures/gesture.h"

/// The gestures of one finger. A listener reads the place from the gesture's `screenPosition`.
namespace engine {

/// A first finger comes down.
class PressGesture final : public Gesture {
public:
    PressGesture() : Gesture(Kind::Observer) {}

    core::Event<> pressed;

private:
    void touchesBegan(const Touches& touches) override;
    void onRecognized() override { pressed.raise(); }
};

/// The base of the gestures that fail when their finger strays, or a second one comes.
class StillGesture : public Gesture {
protected:
    explicit StillGesture(float distanceLimit) : Gesture(Kind::Momentary), _distanceLimit(distanceLimit) {}

    /// Game seconds since the finger came down.
    double heldFor() const;

private:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;

    float _distanceLimit;
    Vector2 _start{0};
    double _startTime = 0;
};

/// A finger lifts where it came down, after however long.
class TapGesture final : public StillGesture {
public:
    /// In centimetres.
    explicit TapGesture(float distanceLimit = 0.5f) : StillGesture(distanceLimit) {}

    core::Event<> tapped;

private:
    void touchesEnded(const Touches& touches) override;
    void onRecognized() override { tapped.raise(); }
};

/// A finger stays where it came down. Raised while it is still there.
class LongPressGesture final : public StillGesture {
public:
    /// In seconds and centimetres.
    explicit LongPressGesture(float timeToPress = 0.7f, float distanceLimit = 0.5f)
        : StillGesture(distanceLimit), _timeToPress(timeToPress) {}

    core::Event<> longPressed;

private:
    void whileTouched() override;
    void onRecognized() override { longPressed.raise(); }

    float _timeToPress;
};

/// One finger drags; a second one suspends the pan until it is alone again.
class PanGesture final : public Gesture {
public:
    /// The centimetres a finger has to go before the pan begins.
    explicit PanGesture(float movementThreshold = 0.25f)
        : Gesture(Kind::Lasting), _movementThreshold(movementThreshold) {}

    /// For each move, the first one with the whole way from where the finger came down. Also once without any
    /// movement when the finger has rested for a tenth of a second, so that what follows it can stop too.
    core::Event<> panned;

private:
    void touchesBegan(const Touches&) override { onFingerCountChanged(); }
    void touchesEnded(const Touches&) override { onFingerCountChanged(); }
    void touchesMoved(const Touches& touches) override;
    void whileTouched() override;
    void onBegan() override { panned.raise(); }
    void onChanged() override { panned.raise(); }
    void onFingerCountChanged();

    float _movementThreshold;
    Vector2 _start{0};
    double _lastMoveTime = 0;
};

}  // namespace engine
