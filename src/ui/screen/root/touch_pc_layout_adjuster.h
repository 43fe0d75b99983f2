#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/components/keyboard/virtual_keyboard_scaler.h"

namespace kav::ui::screen {

struct TouchPCLayoutAdjusterValues {
    bool _debug = false;  ///< Adjusts on any platform.
    engine::Handle<engine::RectTransform> _panelsSafeArea;
    std::vector<engine::Handle<engine::RectTransform>> _panels;
    engine::Handle<engine::RectTransform> _toolbar;
    engine::Handle<ui::utils::components::virtualKeyboard::VirtualKeyboardScaler> _virtualKeyboardScaler;
    float _forcedDpiForVirtualKeyboard = 0;
};

/// On a touch-screen PC, whose top edge is out of reach, turns the layout upside down: the toolbar goes to the bottom
/// and the panels rise from it. Only anchors and pivots are mirrored, so the margins must be alike above and below.
/// Everywhere else it gives the canvas on its object the usual reference resolution.
class TouchPCLayoutAdjuster final : public engine::Component, private TouchPCLayoutAdjusterValues {
public:
    using Values = TouchPCLayoutAdjusterValues;
    explicit TouchPCLayoutAdjuster(Values values) : Values(std::move(values)) {}

private:
    void onCreated() override;
};

}  // namespace kav::ui::screen
