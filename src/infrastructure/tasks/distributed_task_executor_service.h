#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "infrastructure/tasks/task_executor_service.h"

namespace kav::services::task {

/// Starts at most one task per frame, each only after the one before has reported, so that the cost of starting them
/// is spread over frames. A task whose `start` throws has failed; one that never reports stops the queue for good.
class DistributedTaskExecutorService final : public engine::Component, public TaskExecutorService {
public:
    void execute(std::shared_ptr<halcyra::async::AnyTask> task, std::string name) override;
    int pendingTaskCount() const override { return static_cast<int>(_pendingTasks.size()); }

private:
    struct TaskWrapper {
        std::shared_ptr<halcyra::async::AnyTask> task;
        std::string name;
    };

    void onFrame() override;
    void start(const std::shared_ptr<halcyra::async::AnyTask>& task);

    std::deque<TaskWrapper> _pendingTasks;
    bool _waitingForTaskCompletion = false;
};

}  // namespace kav::services::task
