#pragma once

#include <atomic>

#include "async/results.h"
#include "async/task.h"

namespace halcyra::async {

namespace detail {

/// Turns recursion into a loop: a step asked for while one is being taken follows it instead of nesting in it.
class Trampoline {
public:
    void take(const std::function<void()>& step);

private:
    std::atomic<int> _stepsAskedFor = 0;
};

}  // namespace detail

/// Runs tasks one after another and gives a vector of their results, or nothing for `SequentialTask<>`. The first
/// failure ends the run, and another start goes on from the task that failed.
template <class T = void>
class SequentialTask final : public CancellableTask<typename detail::Results<T>::Type> {
public:
    explicit SequentialTask(std::vector<TaskPtr<T>> tasks) : _tasks(std::move(tasks)) {}

    /// For good. A failure of the task that is running is still reported.
    void cancel() override {
        _cancelled = true;
        this->cancelled.raise(*this);
    }

private:
    void run() override {
        _results.reset(_tasks.size());
        advance();
    }

    void advance() {
        _trampoline.take([this] { handleNextTask(); });
    }

    void handleNextTask() {
        if (_cancelled) return;
        if (_currentTaskIndex == _tasks.size()) return this->succeedWith(_results.address());
        this->runInner(_tasks[_currentTaskIndex], [this, index = _currentTaskIndex](const void* result) {
            _results.store(index, result);
            _currentTaskIndex = index + 1;
            advance();
        });
    }

    std::vector<TaskPtr<T>> _tasks;
    detail::Results<T> _results;
    size_t _currentTaskIndex = 0;
    std::atomic<bool> _cancelled = false;
    detail::Trampoline _trampoline;
};

}  // namespace halcyra::async
