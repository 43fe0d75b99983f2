#pragma once

#include <memory>
#include <string>

#include "core/event.h"

namespace halcyra::async {
class AnyTask;
}

namespace kav::services::task {

/// The queue of the application's named background work. Main thread only.
class TaskExecutorService {
public:
    virtual ~TaskExecutorService() = default;

    /// Takes a task, with or without a result, that has not been started and that reports on the main thread.
    virtual void execute(std::shared_ptr<halcyra::async::AnyTask> task, std::string name) = 0;

    /// The tasks that wait in the queue; the one that runs is not counted.
    virtual int pendingTaskCount() const = 0;
};

/// A front to the same queue for the work that the splash screen waits for.
class StartupTaskExecutorService : public TaskExecutorService {
public:
    /// Raised whenever the last unfinished start-up task has succeeded or failed.
    core::Event<> startupDone;
};

}  // namespace kav::services::task
