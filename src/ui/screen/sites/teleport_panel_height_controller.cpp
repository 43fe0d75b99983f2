/*
 * Works out how much height a section of the teleport popup may take, and places the popup to
 * match. The sum is done again whenever the object is enabled or the screen size changes.
 */
#include "ui/screen/sites/teleport_panel_height_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/anchoring.h"
#include "ui/components/accordion/height_layouts.h"
#include "ui/components/common/panels_safe_area.h"
#include "ui/components/layout/screen_size_changed_detector.h"
#include "ui/screen/sites/teleport_footprint_panel.h"

namespace kav::ui::screen::officePanel {

using namespace engine;

void TeleportPanelHeightController::onCreated() {
    core::required(object().findInParents<ui::utils::ScreenSizeChangedDetector>(), "The screen size detector")
        .screenSizeChanged.add(this, &TeleportPanelHeightController::adjustHeight);
}

void TeleportPanelHeightController::adjustHeight() const {
    const auto& safeArea = core::required(object().findInParents<PanelsSafeArea>(), "The panels' safe area");
    const float available = safeArea.rect().height() - _topMargin;
    const float headers = _header->height() + _detailsHeader->height() + _footprintsHeader->height();
    // With 1000 available and headers of 300 in total, a section gets 700. With 600 available, 300
    // would be left, so the default minimum of 400 wins and the popup outgrows the available
    // height.
    const float sectionHeight = std::max(_minHeight, available - headers);
    _descriptionMaxHeightLayout->setMaxHeight(sectionHeight);
    _footprintsMaxHeightLayout->maxHeight = sectionHeight;
    // A list that is showing would otherwise reach below a screen that has shrunk.
    _footprintsMaxHeightLayout->adjustPanelHeight();

    RectTransform& parent = parentOf(rect());
    // The quarters cancel out between parent and child: with 800 available and a margin of 50, the
    // offsets are -250 and 200, together -50.
    parent.setOffsetMax({parent.offsetMax().x, -available / 4 - _topMargin});
    rect().setOffsetMax({rect().offsetMax().x, available / 4});
}

void ScreenPixelAligner::onEnabled() {
    const Vector3 position = transform().position();
    transform().setPosition({std::floor(position.x), std::nearbyint(position.y), position.z});
}

}  // namespace kav::ui::screen::officePanel
