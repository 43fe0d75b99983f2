#pragma once

// Not used by the application; kept for trying the program at a low or uneven frame rate.

#include "engine/scene/component.h"

namespace Murvane::Engine::Core::debug {

struct FramerateLimiterValues {
    int _targetFPS = 30;
    int _stutterFrequency = 0;  ///< One frame in so many is a long one; 0 for none.
    float _stutterTimeFactor = 1;
};

/// A debugging aid that sleeps in every frame, to show how the application feels on a slow device.
class FramerateLimiter final : public engine::Component, private FramerateLimiterValues {
public:
    using Values = FramerateLimiterValues;

    /// Throws ArgumentError unless the frame rate is positive.
    explicit FramerateLimiter(Values values);

    /// How long it sleeps in its frame of that number, counted from 1.
    long delayInMilliseconds(long frame) const;

private:
    void onFrame() override;

    long _frameCount = 0;
};

}  // namespace Murvane::Engine::Core::debug
