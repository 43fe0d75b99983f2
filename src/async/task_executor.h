#pragma once

#include "async/tasks.h"

namespace halcyra::async {

/// Starts tasks that nobody waits for. What a task's `start` throws leaves these calls.
struct TaskExecutor {
    /// Keeps the task until it reports. With `logFailure`, a failure is logged as a warning.
    static void start(const AnyTaskPtr& task, bool logFailure);

    /// Starts a task that reports on the main thread, and calls a handler unless `owner` has gone by then. A failure,
    /// or what `onSuccess` throws, goes to `onFailure` and is logged.
    ///
    ///     TaskExecutor::startFor(*this, _repository->getOffices(), [this](const Offices& offices) { show(offices); });
    template <class Started, class OnSuccess>
    static void startFor(const core::Tracked& owner, std::shared_ptr<Started> task, OnSuccess onSuccess,
                         FailureHandler onFailure = {}) {
        startLogged(owner, Tasks::continueFor(owner, std::move(task), std::move(onSuccess)), std::move(onFailure));
    }

private:
    static void startLogged(const core::Tracked& owner, const AnyTaskPtr& task, FailureHandler onFailure);
};

}  // namespace halcyra::async
