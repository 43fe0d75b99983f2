/*
 * Once a frame the system adds the scaled frame time to a timeline's clock and seeks it there.
 * seek() shows an eased state or, at the end, goes through complete(), which shows the final
 * state, marks the timeline over and runs its callbacks. A sequence drives its children the same
 * way from its own time, so the system drops a timeline once it is nested.
 */
#include "engine/tween/timeline.h"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/platform/console.h"

namespace engine {

namespace {

/// Seconds. Keeps the rounding of summed frame times from costing a frame.
constexpr double TOLERANCE = 1e-5;

class TweenSystem final : public System {
public:
    void add(std::shared_ptr<Timeline> timeline) { _playing.push_back({std::move(timeline)}); }

private:
    struct Playing {
        std::shared_ptr<Timeline> timeline;
        double time = 0;
    };

    void onTweens() override {
        // By index, and only those there now: what a callback makes starts in the next frame.
        for (size_t i = 0, count = _playing.size(); i < count; ++i) {
            // A copy of the pointer, because a callback run by seek() may add timelines, which can
            // move the elements of `_playing`.
            const std::shared_ptr<Timeline> timeline = _playing[i].timeline;
            _playing[i].time += static_cast<double>(deltaTime()) * timeline->timeScale;
            if (!timeline->nested) timeline->seek(_playing[i].time);
        }
        // Erased after the loop, so that the indices above stay valid.
        std::erase_if(_playing,
                      [](const Playing& playing) { return playing.timeline->nested || !playing.timeline->isActive(); });
    }

    std::vector<Playing> _playing;
};

/// A value that cannot be read or set is reported once, not in every frame.
template <class Action>
void killOnFailure(Timeline& timeline, Action action) {
    try {
        action();
    } catch (...) {
        timeline.kill();
        console::exception(std::current_exception());
    }
}

}  // namespace

void Timeline::play(std::shared_ptr<Timeline> timeline) {
    Engine::current().system<TweenSystem>().add(std::move(timeline));
}

bool Timeline::isActive() const {
    return !_over && std::none_of(owners.begin(), owners.end(), [](const core::Life& life) { return life.expired(); });
}

void Timeline::seek(double time) {
    // Tested before the division below, so a duration of 0 completes at time 0 instead of dividing
    // by it.
    if (time >= duration() - TOLERANCE)
        complete();
    else if (isActive())
        killOnFailure(*this, [&] { show(eased(ease, clamp01(static_cast<float>(time / duration())))); });
}

void Timeline::complete() {
    if (isActive()) killOnFailure(*this, [this] { showEnd(); });
    // Showing the end can run callbacks that kill or complete this timeline, or it can fail, so
    // the state is checked again.
    if (!isActive()) return;
    // Set before the callbacks, so that one which calls complete() again finds nothing left to do.
    _over = true;
    for (const auto& callback : std::exchange(completionCallbacks, {})) console::guarded(callback);
}

ValueTimeline::ValueTimeline(const core::Tracked& owner, std::function<Vector4()> get, std::function<void(Vector4)> set,
                             Vector4 to, double duration)
    : Timeline(owner, Ease::OutQuad),
      _get(std::move(get)),
      _set(std::move(set)),
      _to(to),
      _duration(std::max(0.0, duration)) {}

void ValueTimeline::show(float progress) {
    // Read on the first show and kept; a motion completed before that never calls the getter.
    if (!_from) _from = _get();
    const Vector4 value = *_from + (_to - *_from) * progress;
    _set(snapping ? glm::round(value) : value);
}

void ValueTimeline::showEnd() {
    // Marked before the setter runs, so a setter that comes back to complete() does not set the
    // value twice.
    if (!std::exchange(_atEnd, true)) _set(snapping ? glm::round(_to) : _to);
}

bool SequenceTimeline::contains(const Timeline& other) const {
    return this == &other ||
           std::any_of(_steps.begin(), _steps.end(), [&](const Step& step) { return step.timeline->contains(other); });
}

void SequenceTimeline::kill() {
    Timeline::kill();
    for (const Step& step : _steps) step.timeline->kill();
}

void SequenceTimeline::append(std::shared_ptr<Timeline> child) {
    // Noted before insert() extends the duration: this is where join() will start. A null child
    // moves it too.
    _lastAppendedAt = _duration;
    insert(_duration, std::move(child));
}

void SequenceTimeline::insert(double start, std::shared_ptr<Timeline> child) {
    if (!child) return;
    if (child->nested || child->contains(*this))
        throw core::InvalidOperationError("A tween can be in one sequence only, and not in itself");
    child->nested = true;
    // A child of 2 seconds at scale 2, put in at 1, ends at 1 + 2 / 2 = 2.
    _duration = std::max(_duration, start + child->duration() / child->timeScale);
    // Stops at the first later start, so steps with equal starts keep the order in which they
    // came.
    const auto later = std::find_if(_steps.begin(), _steps.end(), [&](const Step& step) { return step.start > start; });
    _steps.insert(later, {start, std::move(child)});
}

void SequenceTimeline::appendInterval(double seconds) {
    _lastAppendedAt = _duration;
    _duration += std::max(0.0, seconds);
}

void SequenceTimeline::show(float progress) {
    const double time = progress * _duration;
    for (size_t i = 0; i < _steps.size() && _steps[i].start <= time; ++i) {
        // A copy, since a callback may insert steps. Seeking a child that is already over does
        // nothing.
        const Step step = _steps[i];
        step.timeline->seek((time - step.start) * step.timeline->timeScale);
    }
}

void SequenceTimeline::showEnd() {
    // By index: a callback may add steps.
    for (size_t i = 0; i < _steps.size() && isActive(); ++i) _steps[i].timeline->complete();
}

}  // namespace engine
