/*
 * Writes the warning that a FallbackTask gives just before it makes its second task, under one
 * logger name for all its instantiations.
 */
#include "services/content/fallback_task.h"

#include "infrastructure/logging/logger.h"

namespace kav::services::kavResourceAccessor {

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger("kav.services.kavResourceAccessor.FallbackTask");

}  // namespace

void warnOfFallback(const std::exception_ptr& exception) {
    logger.Warn("Default task failed, starting fallback task : {0}", exception);
}

}  // namespace kav::services::kavResourceAccessor
