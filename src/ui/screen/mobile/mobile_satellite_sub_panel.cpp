/*
 * Shows and hides a panel through AnimatedToolPanel and keeps the flag that tells whether it is
 * open.
 */
#include "ui/screen/mobile/mobile_satellite_sub_panel.h"

namespace kav::ui::screen::satellitePanel {

void MobileSatelliteSubPanel::show(engine::Vector2 animationStartPosition, bool) {
    // Set first, because startPanelAppearance does nothing while the flag is false.
    _open = true;
    startPanelAppearance(animationStartPosition, false);
    onOpening();
}

void MobileSatelliteSubPanel::startPanelAppearance(engine::Vector2 animationStartPosition, bool useHorizontalLinks) {
    if (_open) AnimatedToolPanel::show(animationStartPosition, useHorizontalLinks);
}

void MobileSatelliteSubPanel::hide(bool immediate, Callback closeFinished) {
    _open = false;
    AnimatedToolPanel::hide(immediate, std::move(closeFinished));
}

}  // namespace kav::ui::screen::satellitePanel
