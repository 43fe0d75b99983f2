#pragma once

#include <functional>
#include <memory>

#include "core/handle.h"
#include "engine/tween/ease.h"

namespace engine {

class Timeline;

/// A handle on a motion, which plays by itself from the moment it is made, whether its object is active or not.
/// The makers are in "engine/tween/tweens.h".
///
///     _slide.kill();
///     _slide = tweenLocalY(transform(), 0, 0.3f).setSnapping().onComplete([this] { opened.raise(); });
///
/// A handle may be copied, kept and dropped freely; on an empty or finished one every operation does nothing. All of
/// them may be called from any callback. A motion whose owner has gone stops without its callbacks.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// Unless set, a value eases out quadratically, and a sequence's time runs evenly.
    Tween setEase(Ease ease) const;
    /// 2 plays twice as fast. Set it before the tween goes into a sequence.
    Tween setTimeScale(float factor) const;
    /// Values are rounded to whole units.
    Tween setSnapping() const;
    /// Adds a callback. An exception that leaves it goes to the console.
    Tween onComplete(std::function<void()> callback) const;
    /// Adds an owner, for callbacks that use something which the tween's target may outlive.
    Tween ownedBy(const core::Tracked& owner) const;

    /// Neither completed nor killed yet.
    bool isActive() const;
    /// In seconds, before the time scale; 0 once it is over.
    float duration() const;

    /// Stops where it is, without callbacks. A sequence that holds it plays on without it.
    void kill() const;
    /// Jumps to the end, with every callback on the way.
    void complete() const;

private:
    friend class Sequence;

    /// Null unless active.
    std::shared_ptr<Timeline> timeline() const;

    std::weak_ptr<Timeline> _timeline;
};

/// Tweens and other sequences on one time line. What is put in stops playing by itself, and reads its start value
/// when its turn comes. Putting in what is in a sequence already throws InvalidOperationError.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence join(const Tween& tween) const;
    Sequence insert(float atSeconds, const Tween& tween) const;
    /// A pause.
    Sequence appendInterval(float seconds) const;
};

/// A new, empty sequence.
Sequence sequence(const core::Tracked& owner);

}  // namespace engine
