#pragma once

#include <functional>
#include <string_view>

#include "engine/touch/input.h"

namespace engine {

/// Plays a user, for scripts and tests: it feeds the engine's input and lets the frames pass that each act takes.
/// Positions are in pixels from the bottom left.
class Hand {
public:
    /// `runFrame` lets 1/60 s pass. `pointer` is the finger it uses, or MOUSE_POINTER.
    explicit Hand(std::function<void()> runFrame, int pointer = 0)
        : _runFrame(std::move(runFrame)), _pointer(pointer) {}

    void press(Vector2 position);
    /// At an even speed, in one frame at least.
    void moveTo(Vector2 position, float seconds = 0);
    void hold(float seconds);
    void release();

    void tap(Vector2 position);
    void longPress(Vector2 position);
    /// Lifts while still moving.
    void drag(Vector2 from, Vector2 to, float seconds = 0.25f);
    /// Two fingers, level with each other, whose distance grows by `pixels`.
    void pinch(Vector2 center, float pixels);
    /// With the mouse at that position, a notch in each frame.
    void wheel(Vector2 position, float steps);

    /// A key stroke for each character.
    void type(std::string_view text);
    void key(Key key);

private:
    /// Runs frames until all that was fed has shown.
    void flush();

    std::function<void()> _runFrame;
    int _pointer;
    Vector2 _position{0};
};

}  // namespace engine
