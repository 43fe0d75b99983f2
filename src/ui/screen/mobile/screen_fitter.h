#pragma once

#include <functional>
#include <utility>

#include "ui/components/layout/screen_follower.h"
#include "ui/screen/mobile/screen_size.h"

namespace kav::ui::utils {

/// Fits a part of the phone's layout to the screen's size in the canvas's units, whenever the screen changes.
class ScreenFitter final : public ScreenFollower {
public:
    explicit ScreenFitter(std::function<void(engine::Vector2 screenSize)> fit) : _fit(std::move(fit)) {}

private:
    // The canvases were fitted to the screen before any component hears of it.
    void onScreenChanged(const engine::Screen&) override { _fit(screenSizeFor(*this)); }

    std::function<void(engine::Vector2)> _fit;
};

}  // namespace kav::ui::utils
