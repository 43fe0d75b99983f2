/*
 * Turns the length of the start-up queue into a progress value: setup takes the starting count,
 * onFrame compares the present count with it, and the startupDone handler fills the progress and
 * hides the splash screen.
 */
#include "app/start_up_manager.h"

#include "infrastructure/tasks/task_executor_service.h"
#include "ui/screen/splash/splash_screen_controller.h"

namespace kav::view {

void StartUpManager::describe(tarvo::Description<StartUpManager>& type) {
    type.injectionMethod(&StartUpManager::setup, "taskExecutorService");
}

void StartUpManager::setup(std::shared_ptr<services::task::StartupTaskExecutorService> taskExecutorService) {
    _taskExecutorService = std::move(taskExecutorService);
    _totalTaskCount = _taskExecutorService->pendingTaskCount();
    _taskExecutorService->startupDone.add(this, &StartUpManager::taskExecutorService_onStartupDone);
}

void StartUpManager::onCreated() {
    _splashScreenController->object().setActive(true);
}

void StartUpManager::onFrame() {
    // Also covers frames before setup, when `_taskExecutorService` is still null.
    if (_totalTaskCount == 0) return;
    const auto pending = static_cast<float>(_taskExecutorService->pendingTaskCount());
    // With 8 tasks at setup and 2 still pending, this gives 1 - 2/8 = 0.75.
    _splashScreenController->setProgress(1 - pending / static_cast<float>(_totalTaskCount));
}

void StartUpManager::taskExecutorService_onStartupDone() {
    _taskExecutorService->startupDone.removeAll(this);
    setEnabled(false);
    _splashScreenController->setProgress(1);
    _splashScreenController->hide();
}

}  // namespace kav::view
