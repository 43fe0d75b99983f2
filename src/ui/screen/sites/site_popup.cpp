/*
 * Shows and hides a popup by way of the panels service. A selection change merely asks the service
 * to open or close the panel id; the animations start when the service reports the change of open
 * panel.
 */
#include "ui/screen/sites/site_popup.h"

#include "engine/scene/scene_object.h"
#include "ui/components/animations/panel_animation_controller.h"

namespace kav::ui::screen::officePanel {

using services::panels::PanelId;

void SitePopup::follow(std::shared_ptr<services::panels::PanelsService> panelsService) {
    _panelsService = std::move(panelsService);
    _panelsService->openPanelChanged.add(this, [this](PanelId previousPanel, PanelId newPanel) {
        if (previousPanel == _panelId)
            hide();
        else if (newPanel == _panelId)
            show();
    });
}

void SitePopup::onSelectionChanged(bool hadSite, bool hasSite) const {
    // Replacing one site by another meets neither condition, so the popup stays as it is.
    if (hasSite && !hadSite) _panelsService->openPanel(_panelId);
    if (hadSite && !hasSite) _panelsService->closePanel(_panelId);
}

void SitePopup::show() {
    // Ends a running animation before activating, so that a folding's final deactivation cannot
    // come after it.
    _sequence.complete();
    object().setActive(true);
    onShowing();
    _sequence = _panelAnimationController->createOpeningSequence();
}

void SitePopup::hide() {
    _sequence.complete();
    onHiding();
    _sequence = _panelAnimationController->createCloseSequence();
    _sequence.onComplete([this] { object().setActive(false); });
}

}  // namespace kav::ui::screen::officePanel
