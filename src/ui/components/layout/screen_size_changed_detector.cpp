/*
 * Narrows the screen changes that its base class reports to those of width or height, by comparing
 * them with the size it last recorded.
 */
#include "ui/components/layout/screen_size_changed_detector.h"

#include "engine/engine.h"
#include "engine/platform/console.h"

namespace kav::ui::utils {

// Counts the present screen as suited, so that being enabled on it raises nothing.
ScreenSizeChangedDetector::ScreenSizeChangedDetector() : ScreenFollower(engine::screen()) {}

void ScreenSizeChangedDetector::onScreenChanged(const engine::Screen& screen) {
    if (screen.width == _screenWidth && screen.height == _screenHeight) return;
    engine::console::log("Resize detected");
    recordSize();
    screenSizeChanged.raise();
}

void ScreenSizeChangedDetector::recordSize() {
    _screenWidth = engine::screen().width;
    _screenHeight = engine::screen().height;
}

}  // namespace kav::ui::utils
