#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/container/description.h"
#include "services/fwd.h"

namespace kav::view::orbitalPage::camera {

class BlurToRenderTarget;

struct FrameRateDependentBlurDisablerValues {
    engine::Handle<BlurToRenderTarget> _blurToRenderTarget;
    float _fpsThreshold = 15;
    float _standardDeviationThreshold = 0.5f;  ///< Of the mean frame time. Above it, slow frames count as hiccups.
};

/// Watches the five seconds after start-up, and switches the blur off if three of them are steadily slow.
/// Either way it then destroys itself.
class FrameRateDependentBlurDisabler final : public engine::Component, private FrameRateDependentBlurDisablerValues {
public:
    using Values = FrameRateDependentBlurDisablerValues;
    explicit FrameRateDependentBlurDisabler(Values values = {}) : Values(std::move(values)) {}

    static void describe(tarvo::Description<FrameRateDependentBlurDisabler>& type);
    void setup(std::shared_ptr<services::task::StartupTaskExecutorService> taskExecutorService);

private:
    void onFrame() override;
    void taskExecutorService_onStartupDone();
    bool wasSteadilySlow() const;

    bool _sceneInitialized = false;
    std::vector<float> _deltaTimes;
    float _totalTime = 0;
    int _frameRateWarning = 0;
    int _iterationCount = 0;
    std::shared_ptr<services::task::StartupTaskExecutorService> _taskExecutorService;
};

}  // namespace kav::view::orbitalPage::camera
