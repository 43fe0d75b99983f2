/*
 * Starts tasks and logs their failures under the executor name of the task's family. startLogged
 * adds the caller's handler before it goes through start, so that handler hears a failure ahead of
 * the warning.
 */
#include "async/task_executor.h"

#include "core/type_name.h"
#include "infrastructure/logging/logger.h"

namespace halcyra::async {

namespace {

/// That of the executor of the task's family: "halcyra.async.untyped.TaskExecutor", or, for a task with a result,
/// "halcyra.async.typed.TaskExecutor<int>".
logging::Logger& loggerFor(const AnyTask& task) {
    return logging::LogManager::GetLogger(
        detail::familyName(core::typeName<TaskExecutor>() + '<' + core::typeName(task.resultType()) + '>'));
}

}  // namespace

void TaskExecutor::start(const AnyTaskPtr& task, bool logFailure) {
    AnyTask& started = core::required(task, "The task to start");
    // The reference stays valid in the handler, because the watch behind onNextReport owns the
    // task until it reports.
    started.onNextReport({}, [&started, logFailure](const std::exception_ptr& exception) {
        if (logFailure) loggerFor(started).Warn(exception, "Task execution failed : {0}", started);
    });
    started.start();
}

void TaskExecutor::startLogged(const core::Tracked& owner, const AnyTaskPtr& task, FailureHandler onFailure) {
    if (onFailure) {
        // Once owner has gone this handler is skipped, but the warning is still logged.
        task->failure.add(&owner, [onFailure = std::move(onFailure)](AnyTask&, const std::exception_ptr& exception) {
            onFailure(exception);
        });
    }
    start(task, true);
}

}  // namespace halcyra::async
