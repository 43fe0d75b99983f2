#pragma once

#include <fmt/core.h>

#include "async/tasks.h"
#include "core/errors.h"
#include "engine/platform/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace halcyra::async {

/// Gives a task so many seconds from its start, and fails with IoError when it has not reported by then. They are
/// seconds of real time, which is what a server is slow in, however the frames go. The task itself goes on: a result
/// that comes later goes to `late`. Main thread only; a routine of `host` looks at the time once a frame.
template <class T>
class DeadlineTask final : public Task<T> {
public:
    using Late = std::function<void(const T&)>;

    DeadlineTask(TaskPtr<T> task, double seconds, engine::Component& host, Late late = {})
        : _task(std::move(task)), _seconds(seconds), _host(host), _late(std::move(late)) {}

private:
    void run() override {
        _reported = false;
        _host->startRoutine(expire(shared(), _seconds));
        this->await(
            _task,
            [this](const T& result) {
                if (!std::exchange(_reported, true)) return this->succeed(result);
                if (_late) _late(result);
            },
            [this](const std::exception_ptr& exception) {
                if (!std::exchange(_reported, true)) this->fail(exception);
            });
    }

    std::shared_ptr<DeadlineTask> shared() { return std::static_pointer_cast<DeadlineTask>(this->shared_from_this()); }

    static engine::Routine expire(std::shared_ptr<DeadlineTask> task, double seconds) {
        const engine::SystemClock realTime;
        for (const double due = realTime.seconds() + seconds; realTime.seconds() < due && !task->_reported;)
            co_await engine::nextFrame();
        if (std::exchange(task->_reported, true)) co_return;
        task->fail(std::make_exception_ptr(core::IoError(fmt::format("No answer within {} s", seconds))));
    }

    TaskPtr<T> _task;
    double _seconds;
    engine::Handle<engine::Component> _host;
    Late _late;
    bool _reported = false;
};

}  // namespace halcyra::async
