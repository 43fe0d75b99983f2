/*
 * Passes start-up tasks on to the shared queue while keeping a count of its own, and raises
 * startupDone when a report brings that count back to zero.
 */
#include "infrastructure/tasks/default_startup_task_executor_service.h"

#include "async/task.h"

namespace kav::services::task {

void DefaultStartupTaskExecutorService::describe(tarvo::Description<DefaultStartupTaskExecutorService>& type) {
    type.constructor<TaskExecutorService>("delegate");
}

void DefaultStartupTaskExecutorService::execute(halcyra::async::AnyTaskPtr task, std::string name) {
    const auto ended = [self = core::Handle<DefaultStartupTaskExecutorService>(this)](const auto&) {
        if (self && --self->_pendingTaskCount == 0) self->startupDone.raise();
    };
    core::required(task, "The task to queue").onNextReport(ended, ended);
    // Counted before the delegate sees the task, so that a report made during that call finds it
    // included.
    ++_pendingTaskCount;
    _delegate->execute(std::move(task), std::move(name));
}

}  // namespace kav::services::task
