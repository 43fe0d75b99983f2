/*
 * Slides tool panels by moving their inset from an edge frame by frame, and scales them to the
 * screen when they are enabled. Opening and closing both go through startSlide, which records the
 * two ends and the start time, and onFrame does the rest until it calls the finish callback.
 */
#include "ui/screen/mobile/mobile_tool_panel_animation_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "ui/components/scaling/ui_module_scaler.h"
#include "ui/screen/mobile/mobile_toolbar_panel.h"
#include "ui/screen/mobile/screen_size.h"

namespace kav::ui::animations {

using namespace engine;

namespace {

constexpr float SLIDE_DURATION = 0.3f;

}  // namespace

void MobileToolPanelAnimationController::startOpeningAnimation(Vector2, bool, Callback finishCallback) {
    startSlide(closedInset(), openInset(), std::move(finishCallback));
}

void MobileToolPanelAnimationController::startClosingAnimation(Callback finishCallback) {
    // A panel that was closed before it could appear gets no frames, and its toolbar would wait for ever.
    if (!isActiveAndEnabled()) {
        // The callback may be empty, here as at the end of a slide.
        if (finishCallback) finishCallback();
        return;
    }
    startSlide(openInset(), closedInset(), std::move(finishCallback));
}

// The panel's border lies on the toolbar's.
float MobileToolPanelAnimationController::openInset() const {
    // A toolbar 90.6 wide gives 90 - 1 = 89.
    return std::floor(_toolbarPanel->scaledWidth()) - 1;
}

float MobileToolPanelAnimationController::closedInset() const {
    // Puts the panel just outside the edge: 400 wide at scale 1.6 gives -640.
    return -rect().width() * rect().localScale().x;
}

void MobileToolPanelAnimationController::startSlide(float from, float to, Callback finishCallback) {
    _start = from;
    _dst = to;
    _duration = SLIDE_DURATION;
    _startTime = gameTime();
    _endAction = std::move(finishCallback);
    // Places the panel at its start at once, so it is not drawn where the last slide left it.
    onFrame();
}

void MobileToolPanelAnimationController::onFrame() {
    // Also keeps the division below from dividing by zero.
    if (_duration == 0) return;

    const float progress = static_cast<float>(gameTime() - _startTime) / _duration;
    if (progress > 1) {
        // Reset before the callback runs, so that a nonzero value afterwards can only come from a
        // new slide. The callback is taken out of _endAction first for the same reason, or
        // clearing it later would wipe the new slide's.
        _duration = 0;
        if (const Callback finished = std::exchange(_endAction, nullptr)) finished();
        // The callback has started the next slide.
        if (_duration != 0) return;
    }
    // Halfway from -640 to 89 the inset is -275.5. The min makes a late frame land exactly on the
    // end.
    rect().attachToEdge(_edge, std::lerp(_start, _dst, std::min(progress, 1.f)), rect().width());
}

void MobileToolPanelScaler::onEnabled() {
    const Vector2 screenSize = utils::screenSizeFor(*this);
    // On a screen of 1280 by 720, 50 percent for a panel 400 wide gives 640 / 400 = 1.6. With a
    // fixed width and a height of 500, 720 / 500 = 1.44 wins; otherwise the content becomes 720 /
    // 1.6 + 2 = 452 high.
    float scale = _maxWidthPercent / 100 * screenSize.x / rect().width();
    if (_fixedWidth)
        scale = std::min(scale, screenSize.y / rect().height());
    else
        _content->setSize(Axis::Vertical, screenSize.y / scale + 2);
    object().get<utils::UIModuleScaler>().forceScale(scale);
}

}  // namespace kav::ui::animations
