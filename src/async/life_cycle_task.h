#pragma once

#include <atomic>

#include "async/tasks.h"

namespace halcyra::async {

namespace detail {

/// Through the logger of the guard's class.
void logGuardedFailure(const AnyTask& guard, const std::exception_ptr& exception);

}  // namespace detail

/// Lets several callers share one run of a task: starts are ignored while it runs, and refused with "Task already
/// finished" after it has reported. A failure is logged as a warning. It is started from one thread at a time.
template <class T = void>
class LifeCycleTask final : public Task<T> {
public:
    enum class ExecutionState { NOT_STARTED, STARTED, FINISHED };

    explicit LifeCycleTask(TaskPtr<T> task) : _task(std::move(task)) {}

    /// Allows another start. A run in progress is no longer heard.
    void reset() {
        ++_resetCount;
        _state = ExecutionState::NOT_STARTED;
    }

    /// A guard of the inner task followed by `function`: this one when neither has a result, otherwise a new one that
    /// leaves this one as it is. Throws "Task already started" after a start.
    template <class Function>
    auto continueWith(Function function) {
        if (_state != ExecutionState::NOT_STARTED) throw core::InvalidOperationError("Task already started");
        using U = detail::ResultOfCall<T, Function>;
        TaskPtr<U> chain = Tasks::continueWith(_task, std::move(function));
        if constexpr (std::is_void_v<T> && std::is_void_v<U>) {
            _task = std::move(chain);
            return std::static_pointer_cast<LifeCycleTask>(this->shared_from_this());
        } else {
            return std::make_shared<LifeCycleTask<U>>(std::move(chain));
        }
    }

private:
    void run() override {
        const ExecutionState state = _state;
        if (state == ExecutionState::STARTED) return;
        if (state == ExecutionState::FINISHED) throw core::InvalidOperationError("Task already finished");
        _state = ExecutionState::STARTED;
        const unsigned resetCount = _resetCount;
        this->runInner(
            _task,
            [this, resetCount](const void* result) {
                if (finish(resetCount)) this->succeedWith(result);
            },
            [this, resetCount](const std::exception_ptr& exception) {
                if (!finish(resetCount)) return;
                detail::logGuardedFailure(*this, exception);
                this->fail(exception);
            });
    }

    /// False when the guard has been reset since that run began.
    bool finish(unsigned resetCountAtStart) {
        if (resetCountAtStart != _resetCount) return false;
        _state = ExecutionState::FINISHED;
        return true;
    }

    TaskPtr<T> _task;
    std::atomic<ExecutionState> _state = ExecutionState::NOT_STARTED;
    std::atomic<unsigned> _resetCount = 0;
};

}  // namespace halcyra::async
