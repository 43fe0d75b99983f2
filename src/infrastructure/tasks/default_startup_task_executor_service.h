#pragma once

#include "infrastructure/container/description.h"
#include "infrastructure/tasks/task_executor_service.h"

namespace kav::services::task {

/// Counts the start-up tasks on their way through the shared queue.
class DefaultStartupTaskExecutorService final : public StartupTaskExecutorService, public core::Tracked {
public:
    static void describe(tarvo::Description<DefaultStartupTaskExecutorService>& type);

    explicit DefaultStartupTaskExecutorService(std::shared_ptr<TaskExecutorService> delegate)
        : _delegate(std::move(delegate)) {}

    void execute(std::shared_ptr<halcyra::async::AnyTask> task, std::string name) override;
    /// Of the shared queue, so with the tasks that others have queued.
    int pendingTaskCount() const override { return _delegate->pendingTaskCount(); }

private:
    std::shared_ptr<TaskExecutorService> _delegate;
    int _pendingTaskCount = 0;  ///< Start-up tasks that are queued or running.
};

}  // namespace kav::services::task
