/*
 * Slows the frame loop by sleeping in each frame callback, for a time worked out from the frame's
 * number.
 */
#include "infrastructure/engine_utils/framerate_limiter.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "core/errors.h"

namespace Murvane::Engine::Core::debug {

FramerateLimiter::FramerateLimiter(Values values) : Values(values) {
    if (_targetFPS <= 0) throw core::ArgumentError("The target frame rate must be positive");
}

long FramerateLimiter::delayInMilliseconds(long frame) const {
    float delay = 1 / static_cast<float>(_targetFPS);
    // With 30 frames a second the delay rounds to 33 ms, and a factor of 3 makes it 100. Testing
    // the frequency first keeps a zero out of the remainder.
    if (_stutterFrequency > 0 && frame % _stutterFrequency == 0) delay *= _stutterTimeFactor;
    return std::lround(delay * 1000);
}

void FramerateLimiter::onFrame() {
    std::this_thread::sleep_for(std::chrono::milliseconds(delayInMilliseconds(++_frameCount)));
}

}  // namespace Murvane::Engine::Core::debug
