/*
 * Logs a guard's failure as a warning, through the logger named by the guard's own `ToString()`.
 */
#include "async/life_cycle_task.h"

#include "infrastructure/logging/logger.h"

namespace halcyra::async::detail {

void logGuardedFailure(const AnyTask& guard, const std::exception_ptr& exception) {
    logging::LogManager::GetLogger(guard.ToString()).Warn("Task execution failed : " + core::describe(exception));
}

}  // namespace halcyra::async::detail
