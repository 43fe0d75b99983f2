#pragma once

#include "ui/components/keyboard/virtual_keyboard.h"
#include "ui/components/keyboard/virtual_keyboard_scaler.h"

namespace kav::recipes {

/// Slides up from the lower edge of `canvas`; add it last, so that it lies over the rest. The digits stand beside the
/// letters, or above them on a screen that is held upright.
struct OnScreenKeyboard {
    ui::utils::components::virtualKeyboard::VirtualKeyboard& keyboard;
    ui::utils::components::virtualKeyboard::VirtualKeyboardScaler& scaler;
};
/// In units, before the keyboard is scaled to its width.
struct KeyHeights {
    float upright = 84;
    float lying = 54;
    /// In millimetres, the tallest they may be where the keyboard would cover more than a third of the screen's height;
    /// none when 0.
    float tallestMm = 0;
};
OnScreenKeyboard onScreenKeyboard(engine::SceneObject& canvas, KeyHeights keyHeights = {});

}  // namespace kav::recipes
