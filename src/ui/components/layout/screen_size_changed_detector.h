#pragma once

#include "core/event.h"
#include "ui/components/layout/screen_follower.h"

namespace kav::ui::utils {

/// Tells its listeners of a change of the screen's size in pixels; a change of density alone says nothing.
class ScreenSizeChangedDetector final : public ScreenFollower {
public:
    ScreenSizeChangedDetector();

    /// In the first frame that sees another size in pixels.
    core::Event<> screenSizeChanged;

private:
    void onCreated() override { recordSize(); }
    void onScreenChanged(const engine::Screen& screen) override;
    void recordSize();

    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace kav::ui::utils
