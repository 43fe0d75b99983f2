#pragma once

// Not used by the application; kept for showing the frame rate and other figures while debugging.

#include "engine/ui/text.h"

namespace kav::ui {

struct FPSCounterValues {
    engine::Handle<engine::Text> _text;
    float updateInterval = 0.5f;  ///< Seconds.
};

/// Shows the mean of the frame rates of each interval.
class FPSCounter final : public engine::Component, public FPSCounterValues {
public:
    using Values = FPSCounterValues;
    explicit FPSCounter(Values values) : Values(std::move(values)) {}

private:
    void onFirstFrame() override { timeleft = updateInterval; }
    void onFrame() override;

    float accum = 0;
    int frames = 0;
    float timeleft = 0;
};

namespace utils {

/// Shows the screen's density in the text on its object.
class DpiDisplay final : public engine::Component {
    void onFirstFrame() override;
};

}  // namespace utils

}  // namespace kav::ui
