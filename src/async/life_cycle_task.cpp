#include "async/life_cycle_task.h"

#include "infrastructure/logging/logger.h"

namespace halcyra::async::detail {

namespace {

auto& logger = logging::LogManager::GetLogger("halcyra.async.LifeCycleTask");

}  // namespace

void logGuardedFailure(const std::exception_ptr& exception) {
    logger.Warn("Task execution failed : " + core::describe(exception));
}

}  // namespace halcyra::async::detail
