#pragma once

#include "core/event.h"
#include "engine/touch/input.h"
#include "engine/touch/touch_point.h"

namespace engine {

class Gesture;
class InputSource;

/// Turns pointers into touches and hands each to its gestures.
///
/// A touch belongs for life to the target that the first layer finds under it: it goes to the enabled gestures of
/// that object and of the objects above it, innermost first, and to no others. So a panel keeps touches from whatever
/// lies behind it, while a drag that begins on a marker reaches the pan gesture of the object that holds the markers.
/// One exception: a finger that lands on one pinchable target while another is held joins the finger on that one.
class TouchManager final : public System {
public:
    explicit TouchManager(Engine& engine);

    /// Every touch, whatever it is on; raised after the gestures have had it.
    core::Event<const Touches&> touchesBegan;
    core::Event<const Touches&> touchesMoved;

    float dotsPerCentimeter() const;

    /// Layers are asked in the order they were added, while they are enabled.
    void addLayer(TouchLayer& layer);
    const std::vector<core::Handle<TouchLayer>>& layers() const { return _layers; }
    /// A touch as it would begin at that position.
    TouchPoint probe(Vector2 position) const;

private:
    friend class Gesture;
    friend class InputSource;

    using Gestures = std::vector<core::Handle<Gesture>>;

    struct Held {
        std::shared_ptr<TouchPoint> point;
        Gestures gestures;
    };

    void update();
    void begin(const PointerChange& change);
    bool accepts(int pointer) const;
    Gestures gesturesFor(const TouchPoint& point) const;
    Touches touchesIn(PointerPhase phase) const;
    void deliver(PointerPhase phase);
    Gestures heldGestures() const;
    /// Ends the hopes of the gestures that share a touch with `winner`.
    void award(const Gesture& winner);

    Input& _input;
    std::vector<core::Handle<TouchLayer>> _layers;
    std::vector<core::Handle<InputSource>> _sources;
    std::vector<Held> _held;
};

/// Of the current engine.
TouchManager& touchManager();

}  // namespace engine
