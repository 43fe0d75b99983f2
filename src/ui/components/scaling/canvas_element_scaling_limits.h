#pragma once

// Not used by the application; kept for elements whose size is bounded in screen pixels.

#include "engine/scene/component.h"

namespace kav::ui::utils {

struct CanvasElementScalingLimitsValues {
    bool minHeight = false;
    bool maxHeight = false;
    bool minWidth = false;
    bool maxWidth = false;
    float minHeightValue = 0;
    float maxHeightValue = 0;
    float minWidthValue = 0;
    float maxWidthValue = 0;
};

/// Keeps an element's size within limits that are given in pixels of the screen.
class CanvasElementScalingLimits final : public engine::Component, public CanvasElementScalingLimitsValues {
public:
    using Values = CanvasElementScalingLimitsValues;
    explicit CanvasElementScalingLimits(const Values& values) : Values(values) {}

private:
    void onFirstFrame() override;
    void onAfterLayout() override;

    engine::Handle<engine::RectTransform> root;
};

}  // namespace kav::ui::utils
