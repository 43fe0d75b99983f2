/*
 * Compares the screen's diagonal in inches with a threshold and keeps the answer, so a later
 * change of resolution does not alter it.
 */
#include "ui/components/common/mobile_detector.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/platform/console.h"

namespace kav::view {

bool MobileDetector::getIsMobile() {
    if (!_isMobile) _isMobile = init();
    return *_isMobile;
}

bool MobileDetector::init() const {
    if (_debugForceMobile && engine::platform().isEditor()) return true;

    const engine::Screen& screen = engine::screen();
    // With 1920x1080 at 400 dpi the diagonal is about 2203 pixels, or 5.5 inches: mobile under the
    // default threshold of 6.
    const float inches = static_cast<float>(std::hypot(screen.width, screen.height)) / screen.dpi;
    engine::console::log(fmt::format("Screen: {}x{}@{:.7g}", screen.width, screen.height, screen.dpi));
    engine::console::log(fmt::format("Device size: {:.7g}", inches));
    return inches < _screenSizeMobileThresholdInInches;
}

}  // namespace kav::view
