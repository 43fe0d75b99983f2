#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/handle.h"
#include "engine/geometry/math.h"
#include "engine/tween/ease.h"

namespace engine {

/// What a Tween is a handle on. Any call may run callbacks that come back to it, so the caller holds a reference.
class Timeline {
public:
    Timeline(const core::Tracked& owner, Ease initialEase) : ease(initialEase), owners{owner.life()} {}
    virtual ~Timeline() = default;

    /// Has the current engine play it until it is over or nested.
    static void play(std::shared_ptr<Timeline> timeline);

    bool isActive() const;
    virtual double duration() const = 0;
    virtual bool contains(const Timeline& other) const { return this == &other; }

    /// Shows the state at that many of its own seconds, and completes when that is the end.
    void seek(double time);
    void complete();
    virtual void kill() { _over = true; }

    Ease ease;
    float timeScale = 1;
    bool snapping = false;
    bool nested = false;
    std::vector<core::Life> owners;
    std::vector<std::function<void()>> completionCallbacks;

private:
    virtual void show(float progress) = 0;
    virtual void showEnd() = 0;

    bool _over = false;
};

/// Up to four numbers on their way to a goal.
class ValueTimeline final : public Timeline {
public:
    ValueTimeline(const core::Tracked& owner, std::function<Vector4()> get, std::function<void(Vector4)> set,
                  Vector4 to, double duration);

    double duration() const override { return _duration; }

private:
    void show(float progress) override;
    void showEnd() override;

    std::function<Vector4()> _get;
    std::function<void(Vector4)> _set;
    std::optional<Vector4> _from;
    Vector4 _to;
    double _duration;
    bool _atEnd = false;
};

class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(const core::Tracked& owner) : Timeline(owner, Ease::Linear) {}

    double duration() const override { return _duration; }
    bool contains(const Timeline& other) const override;
    void kill() override;

    // A child that is null takes no time.
    void append(std::shared_ptr<Timeline> child);
    void join(std::shared_ptr<Timeline> child) { insert(_lastAppendedAt, std::move(child)); }
    void insert(double start, std::shared_ptr<Timeline> child);
    void appendInterval(double seconds);

private:
    struct Step {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    void show(float progress) override;
    void showEnd() override;

    std::vector<Step> _steps;  ///< By start, so that each finds what the earlier ones left.
    double _duration = 0;
    double _lastAppendedAt = 0;
};

}  // namespace engine
