#include "async/task_executor.h"

#include "infrastructure/logging/logger.h"

namespace halcyra::async {

namespace {

auto& logger = logging::LogManager::GetLogger<TaskExecutor>();

}  // namespace

void TaskExecutor::start(const AnyTaskPtr& task, bool logFailure) {
    AnyTask& started = core::required(task, "The task to start");
    started.onNextReport({}, [&started, logFailure](const std::exception_ptr& exception) {
        if (logFailure) logger.Warn(exception, "Task execution failed : {0}", started);
    });
    started.start();
}

void TaskExecutor::startLogged(const core::Tracked& owner, const AnyTaskPtr& task, FailureHandler onFailure) {
    if (onFailure) {
        task->failure.add(&owner, [onFailure = std::move(onFailure)](AnyTask&, const std::exception_ptr& exception) {
            onFailure(exception);
        });
    }
    start(task, true);
}

}  // namespace halcyra::async
