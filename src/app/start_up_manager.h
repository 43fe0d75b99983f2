#pragma once

#include "infrastructure/container/description.h"
#include "services/fwd.h"

namespace kav::ui::screen::splashScreen {
class SplashScreenController;
}

namespace kav::view {

struct StartUpManagerValues {
    engine::Handle<ui::screen::splashScreen::SplashScreenController> _splashScreenController;
};

/// Shows on the splash screen how far the task queue has come, and hides it after the last start-up task.
class StartUpManager final : public engine::Component, private StartUpManagerValues {
public:
    using Values = StartUpManagerValues;
    explicit StartUpManager(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<StartUpManager>& type);
    /// What waits in the queue at this moment counts as the whole of the work.
    void setup(std::shared_ptr<services::task::StartupTaskExecutorService> taskExecutorService);

private:
    void onCreated() override;
    void onFrame() override;
    void taskExecutorService_onStartupDone();

    std::shared_ptr<services::task::StartupTaskExecutorService> _taskExecutorService;
    int _totalTaskCount = 0;
};

}  // namespace kav::view
