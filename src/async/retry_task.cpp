/*
 * Logs the failed tries of a RetryTask and builds its final failure, which carries the last
 * exception. With a `tryCount` of 3, a fresh task logs tries 1 and 2, and the third failure
 * becomes "Failure after 3 tries".
 */
#include "async/retry_task.h"

#include "infrastructure/logging/logger.h"

namespace halcyra::async::detail {

void logFailedTry(const AnyTask& retry, const AnyTask& task, int tryNumber, const std::exception_ptr& exception) {
    logging::LogManager::GetLogger(retry.ToString())
        .Debug(exception, "Failed to execute task {0} on try {1}", task, tryNumber);
}

std::exception_ptr failureAfterTries(int tryCount, const std::exception_ptr& last) {
    return std::make_exception_ptr(core::Error("Failure after " + std::to_string(tryCount) + " tries", last));
}

}  // namespace halcyra::async::detail
