#pragma once

// Not used by the application; kept as a combinator of the task library.

#include <atomic>

#include "async/results.h"
#include "async/task.h"

namespace halcyra::async {

/// Starts all its tasks at once and, when all have succeeded, gives a vector of their results, or nothing for
/// `ParallelTask<>`. After a failure the tasks started so far run on unheard.
template <class T = void>
class ParallelTask final : public Task<typename detail::Results<T>::Type> {
public:
    explicit ParallelTask(std::vector<TaskPtr<T>> tasks) : _tasks(std::move(tasks)) {}

private:
    struct Run {
        detail::Results<T> results;
        std::atomic<size_t> started = 0;
        std::atomic<size_t> succeeded = 0;
        std::atomic<size_t> firstHeard = 0;
    };

    void run() override {
        const auto current = std::make_shared<Run>();
        current->results.reset(_tasks.size());
        if (_tasks.empty()) return this->succeedWith(current->results.address());
        while (current->started < _tasks.size()) startTask(current, current->started++);
    }

    void startTask(const std::shared_ptr<Run>& current, size_t index) {
        this->runInner(
            _tasks[index],
            [this, current, index](const void* result) {
                current->results.store(index, result);
                if (++current->succeeded == _tasks.size()) this->succeedWith(current->results.address());
            },
            [this, current, index](const std::exception_ptr& exception) {
                size_t firstHeard = current->firstHeard;
                if (index >= firstHeard && current->firstHeard.compare_exchange_strong(firstHeard, current->started))
                    this->fail(exception);
            });
    }

    std::vector<TaskPtr<T>> _tasks;
};

template <class T1, class T2>
struct NUplet {
    T1 value1;
    T2 value2;
};

/// Runs two tasks of different results at once and gives both. Only the first failure is reported.
template <class T1, class T2>
class NUpletParallelTask final : public Task<NUplet<T1, T2>> {
public:
    NUpletParallelTask(TaskPtr<T1> task1, TaskPtr<T2> task2) : _task1(std::move(task1)), _task2(std::move(task2)) {}

private:
    struct Run {
        NUplet<T1, T2> results{};
        std::atomic<int> resultCount = 0;
        std::atomic<bool> failed = false;
    };

    void run() override {
        const auto current = std::make_shared<Run>();
        startTask(current, _task1, current->results.value1);
        startTask(current, _task2, current->results.value2);
    }

    template <class T>
    void startTask(const std::shared_ptr<Run>& current, const TaskPtr<T>& task, T& slot) {
        this->await(
            task,
            [this, current, &slot](const T& result) {
                slot = result;
                if (++current->resultCount == 2) this->succeed(current->results);
            },
            [this, current](const std::exception_ptr& exception) {
                if (!current->failed.exchange(true)) this->fail(exception);
            });
    }

    TaskPtr<T1> _task1;
    TaskPtr<T2> _task2;
};

}  // namespace halcyra::async
