/*
 * Passes calls on a handle to the timeline behind it. They go through timeline(), which turns the
 * weak pointer into a shared one only while the motion is active. The local shared pointer then
 * keeps the timeline alive while callbacks run.
 */
#include "engine/tween/tween.h"

#include "core/errors.h"
#include "engine/tween/timeline.h"

namespace engine {

namespace {

// Throws std::bad_cast if the timeline is not a sequence.
SequenceTimeline& asSequence(Timeline& timeline) {
    return dynamic_cast<SequenceTimeline&>(timeline);
}

}  // namespace

std::shared_ptr<Timeline> Tween::timeline() const {
    std::shared_ptr<Timeline> timeline = _timeline.lock();
    return timeline && timeline->isActive() ? timeline : nullptr;
}

Tween Tween::setEase(Ease ease) const {
    if (const auto active = timeline()) active->ease = ease;
    return *this;
}

Tween Tween::setTimeScale(float factor) const {
    // Negated so that NaN is refused too. It is checked before the look-up, so a bad factor throws
    // even on a finished tween.
    if (!(factor > 0)) throw core::ArgumentError("A tween's time scale must be above 0");
    if (const auto active = timeline()) active->timeScale = factor;
    return *this;
}

Tween Tween::setSnapping() const {
    if (const auto active = timeline()) active->snapping = true;
    return *this;
}

Tween Tween::onComplete(std::function<void()> callback) const {
    if (const auto active = timeline(); active && callback) active->completionCallbacks.push_back(std::move(callback));
    return *this;
}

Tween Tween::ownedBy(const core::Tracked& owner) const {
    if (const auto active = timeline()) active->owners.push_back(owner.life());
    return *this;
}

bool Tween::isActive() const {
    return timeline() != nullptr;
}

float Tween::duration() const {
    const auto active = timeline();
    return active ? static_cast<float>(active->duration()) : 0;
}

void Tween::kill() const {
    if (const auto active = timeline()) active->kill();
}

void Tween::complete() const {
    if (const auto active = timeline()) active->complete();
}

Sequence Sequence::append(const Tween& tween) const {
    // An inactive tween arrives here as null: nothing is added, but a later join() still starts at
    // the present end.
    if (const auto active = timeline()) asSequence(*active).append(tween.timeline());
    return *this;
}

Sequence Sequence::join(const Tween& tween) const {
    if (const auto active = timeline()) asSequence(*active).join(tween.timeline());
    return *this;
}

Sequence Sequence::insert(float atSeconds, const Tween& tween) const {
    if (const auto active = timeline()) asSequence(*active).insert(atSeconds, tween.timeline());
    return *this;
}

Sequence Sequence::appendInterval(float seconds) const {
    if (const auto active = timeline()) asSequence(*active).appendInterval(seconds);
    return *this;
}

// Its duration is 0 until something is put in. Fill it before the system next plays it, or it
// completes at once and later calls on the handle have no effect.
Sequence sequence(const core::Tracked& owner) {
    const auto timeline = std::make_shared<SequenceTimeline>(owner);
    Timeline::play(timeline);
    return Sequence(timeline);
}

}  // namespace engine
