/*
 * Waits for an action, and asks for its own removal before running it.
 */
#include "view/globe/task_executor_mb.h"

#include <utility>

namespace kav::view::utils {

void TaskExecutorMB::onFrame() {
    if (!_action) return;
    engine::destroy(*this);
    std::exchange(_action, nullptr)();
}

}  // namespace kav::view::utils
