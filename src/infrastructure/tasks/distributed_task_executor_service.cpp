/*
 * Queues named tasks and starts the oldest once no earlier one is outstanding. Queuing only
 * appends; the frame callback takes from the front, and the flag set on starting holds later
 * frames back until the task reports success or failure.
 */
#include "infrastructure/tasks/distributed_task_executor_service.h"

#include "async/task_executor.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/platform/console.h"

namespace kav::services::task {

using halcyra::async::AnyTaskPtr;

void DistributedTaskExecutorService::execute(AnyTaskPtr task, std::string name) {
    core::required(task, "The task to queue");
    _pendingTasks.push_back({std::move(task), std::move(name)});
}

void DistributedTaskExecutorService::onFrame() {
    if (_waitingForTaskCompletion || _pendingTasks.empty()) return;
    const TaskWrapper next = std::move(_pendingTasks.front());
    _pendingTasks.pop_front();

    const engine::Clock& clock = *engine::platform().clock;
    const double before = clock.seconds();
    start(next.task);
    const auto milliseconds = static_cast<std::int64_t>((clock.seconds() - before) * 1000);
    engine::console::log("Task " + next.name + " finished : " + std::to_string(milliseconds) + "ms");
}

void DistributedTaskExecutorService::start(const AnyTaskPtr& task) {
    _waitingForTaskCompletion = true;
    const auto complete = [self = engine::Handle<DistributedTaskExecutorService>(this)](const auto&) {
        if (self) self->_waitingForTaskCompletion = false;
    };
    // Subscribed before the start, because a task that finishes at once reports inside that call.
    task->onNextReport(complete, complete);
    try {
        halcyra::async::TaskExecutor::start(task, true);
    } catch (...) {
        // A cleared flag means the task has already reported, so raising its failure now would be
        // a second report; the exception goes on to the caller instead.
        if (!_waitingForTaskCompletion) throw;
        // Raised as the task's own failure, so that whoever else waits for it hears of it too.
        _waitingForTaskCompletion = false;
        task->failure.raise(*task, std::current_exception());
    }
}

}  // namespace kav::services::task
