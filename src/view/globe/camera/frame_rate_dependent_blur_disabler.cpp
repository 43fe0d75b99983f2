/*
 * Collects frame times once start-up is done and judges them in windows of about a second. A
 * window counts against the blur when its frames are slow on average and also even in length.
 * Enough such windows, not necessarily in a row, disable the blur; then, or after the last window,
 * the component destroys itself.
 */
#include "view/globe/camera/frame_rate_dependent_blur_disabler.h"

#include <cmath>

#include "engine/engine.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "view/globe/camera/blur_to_render_target.h"

namespace kav::view::orbitalPage::camera {

namespace {

constexpr float WINDOW_SECONDS = 1;
constexpr int WINDOWS = 5;
constexpr int TOO_MANY_SLOW_WINDOWS = 3;

}  // namespace

void FrameRateDependentBlurDisabler::describe(tarvo::Description<FrameRateDependentBlurDisabler>& type) {
    type.injectionMethod(&FrameRateDependentBlurDisabler::setup, "taskExecutorService");
}

void FrameRateDependentBlurDisabler::setup(
    std::shared_ptr<services::task::StartupTaskExecutorService> taskExecutorService) {
    _taskExecutorService = std::move(taskExecutorService);
    _taskExecutorService->startupDone.add(this, &FrameRateDependentBlurDisabler::taskExecutorService_onStartupDone);
}

void FrameRateDependentBlurDisabler::taskExecutorService_onStartupDone() {
    _sceneInitialized = true;
    _taskExecutorService->startupDone.removeAll(this);
}

void FrameRateDependentBlurDisabler::onFrame() {
    if (!_sceneInitialized) return;
    _deltaTimes.push_back(engine::deltaTime());
    _totalTime += engine::deltaTime();
    // The frame that passes the limit still belongs to the window, so there is at least one sample
    // to divide by.
    if (_totalTime <= WINDOW_SECONDS) return;

    // The warning count rises just for slow windows. If the first, third and fourth are slow, the
    // blur goes off at the fourth and the fifth is never measured.
    const bool tooSlow = wasSteadilySlow() && ++_frameRateWarning == TOO_MANY_SLOW_WINDOWS;
    if (tooSlow) _blurToRenderTarget->setEnabled(false);
    if (tooSlow || ++_iterationCount == WINDOWS) engine::destroy(*this);
    _deltaTimes.clear();
    _totalTime = 0;
}

bool FrameRateDependentBlurDisabler::wasSteadilySlow() const {
    const auto count = static_cast<float>(_deltaTimes.size());
    const float average = _totalTime / count;
    float squares = 0;
    for (const float sample : _deltaTimes) squares += (sample - average) * (sample - average);
    // At a threshold of 15 the average must exceed about 67 ms. Nine frames of 50 ms and one of
    // 600 average 105 ms, but deviate by 165, above the 52.5 allowed at 0.5, so that window is a
    // hiccup and does not count.
    return average > 1 / _fpsThreshold && std::sqrt(squares / count) < average * _standardDeviationThreshold;
}

}  // namespace kav::view::orbitalPage::camera
