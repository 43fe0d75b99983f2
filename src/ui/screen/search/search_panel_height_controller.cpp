#include "ui/screen/search/search_panel_height_controller.h"

#include "core/errors.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_element.h"
#include "ui/components/common/panels_safe_area.h"
#include "ui/components/scaling/ui_module_scaler.h"

namespace kav::ui::screen::searchPanel {

void SearchPanelHeightController::onEnabled() {
    const float room = core::required(object().findInParents<PanelsSafeArea>(), "The panels' area").rect().height();
    auto& scaler = core::required(object().findInParents<ui::utils::UIModuleScaler>(), "The search panel's scaler");
    if (!_defaultModuleScale) _defaultModuleScale = scaler.moduleScale();

    const float scale = *_defaultModuleScale;
    const float available = (room - _headersHeight - scale * _bottomMargin) / scale;
    const bool tooShort = available < _minHeight;
    // Shrunk, it still leaves the keyboard its room beneath the list.
    scaler.forceScale(tooShort ? room / (_headersHeight + _minHeight + _bottomMargin) : scale);
    _scrollableView->setPreferredHeight(tooShort ? _minHeight : available);
}

}  // namespace kav::ui::screen::searchPanel
