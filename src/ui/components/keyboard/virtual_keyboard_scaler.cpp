/*
 * Waits until its rectangle has a width, then sets the local scale that shows it at the wanted
 * pixel width and switches itself off. A later change of screen or density has no effect unless it
 * is enabled again.
 */
#include "ui/components/keyboard/virtual_keyboard_scaler.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "ui/components/scaling/ui_module_scaler.h"

namespace kav::ui::utils::components::virtualKeyboard {

using namespace engine;

float VirtualKeyboardScaler::pixelsPerCm() const {
    return forceDpi.value_or(screen().dpi) / PhysicalSizeUIModuleScaler::INCH_TO_CM;
}

float VirtualKeyboardScaler::pixelWidth() const {
    return std::min(_maxSizeCm * pixelsPerCm(), static_cast<float>(screen().width));
}

float VirtualKeyboardScaler::pixelHeight() const {
    return rect().width() == 0 ? 0 : pixelWidth() * rect().height() / rect().width();
}

void VirtualKeyboardScaler::onFrame() {
    if (rect().width() == 0) return;

    const float pixels = pixelWidth();
    const SceneObject* parent = object().parent();
    const float pixelsPerUnit = parent ? parent->transform().worldScale().x : 1;
    // The parent's world scale is divided out because it multiplies the result again: 600 pixels
    // for a rectangle 400 wide under a parent scaled by 2 give 600 / 2 / 400 = 0.75.
    const float scale = pixels / pixelsPerUnit / rect().width();
    rect().setLocalScale({scale, scale, 1});
    setEnabled(false);
}

}  // namespace kav::ui::utils::components::virtualKeyboard
