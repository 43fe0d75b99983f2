/*
 * Measures the height of the panels' area on enabling and compares what the headers and margin
 * leave with the list's minimum. If that is enough, the list takes it at the remembered scale;
 * otherwise the list gets its minimum and the scale is worked out from the area without its
 * keyboard part.
 */
#include "ui/screen/search/search_panel_height_controller.h"

#include <algorithm>

#include "core/errors.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_element.h"
#include "ui/components/common/engine_ui_helper.h"
#include "ui/components/common/panels_safe_area.h"
#include "ui/components/keyboard/virtual_keyboard_scaler.h"
#include "ui/components/scaling/ui_module_scaler.h"

namespace kav::ui::screen::searchPanel {

using namespace engine;
using ui::utils::EngineUIHelper;
using ui::utils::components::virtualKeyboard::VirtualKeyboardScaler;

namespace {

/// In the area's units, how much of it the keyboard covers once open.
float coveredByTheKeyboard(const RectTransform& area) {
    // The keyboard is optional: without a canvas or a keyboard scaler below it, nothing counts as
    // covered.
    const Canvas* canvas = area.object().findInParents<Canvas>();
    const auto* keyboard = canvas ? canvas->object().findInChildren<VirtualKeyboardScaler>() : nullptr;
    if (!keyboard) return 0;
    const Rect onScreen = EngineUIHelper::getScreenRect(area);
    const float pixelsPerUnit = onScreen.height / area.height();
    // An area of 1000 units drawn 2000 pixels high from y = 100, under a 900 pixel keyboard, loses
    // 800 pixels, hence 400 units.
    return std::clamp(keyboard->pixelHeight() - onScreen.y, 0.f, onScreen.height) / pixelsPerUnit;
}

}  // namespace

void SearchPanelHeightController::onEnabled() {
    const RectTransform& area = core::required(object().findInParents<PanelsSafeArea>(), "The panels' area").rect();
    const float room = area.height();
    auto& scaler = core::required(object().findInParents<ui::utils::UIModuleScaler>(), "The search panel's scaler");
    // Read once, before this controller forces a scale, so later enablings start from the same
    // value.
    if (!_defaultModuleScale) _defaultModuleScale = scaler.moduleScale();

    const float scale = *_defaultModuleScale;
    const float available = (room - _headersHeight - scale * _bottomMargin) / scale;
    const bool tooShort = available < _minHeight;
    // With scale 1, headers 130, margin 20 and minimum 200, a room of 600 leaves 450 and fits. A
    // room of 300 leaves 150, so the scale becomes 300 / 330 when no keyboard covers it. The
    // fitting case forces the remembered scale too, which undoes an earlier shrinking.
    scaler.forceScale(tooShort ? (room - coveredByTheKeyboard(area)) / (_headersHeight + _minHeight) : scale);
    _scrollableView->setPreferredHeight(tooShort ? _minHeight : available);
}

}  // namespace kav::ui::screen::searchPanel
