#pragma once

#include <utility>

#include "async/tasks.h"

namespace halcyra::async {

/// Hands out one shared task for as long as a fetch is under way, and keeps nothing of its result. Main thread only.
template <class T>
class UniqueTaskGenerator : public core::Tracked {
public:
    explicit UniqueTaskGenerator(std::function<TaskPtr<T>()> taskGenerator)
        : _taskGenerator(std::move(taskGenerator)) {}

    /// The generator runs at the first start of the task. By the time its listeners hear of it, it is forgotten.
    TaskPtr<T> GetTask() {
        if (!_task) {
            _task = detail::make<UniqueTask>(Tasks::continueWithTask(detail::make<DummyTask>(), _taskGenerator));
            TaskUtils::addListeners(*_task, this, &UniqueTaskGenerator::forget, &UniqueTaskGenerator::forget);
        }
        return _task;
    }

private:
    /// The gate in front of the fetch: only its first start does anything.
    class UniqueTask final : public Task<T> {
    public:
        explicit UniqueTask(TaskPtr<T> fetch) : _fetch(std::move(fetch)) {}

    private:
        void run() override {
            if (!std::exchange(_isAlreadyStart, true)) this->forward(_fetch);
        }

        TaskPtr<T> _fetch;
        bool _isAlreadyStart = false;
    };

    void forget() { _task.reset(); }

    std::function<TaskPtr<T>()> _taskGenerator;
    TaskPtr<T> _task;
};

}  // namespace halcyra::async
