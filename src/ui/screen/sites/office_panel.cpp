/*
 * Ties the selected office to its popup. A selection change first goes to the base class, which
 * opens or closes the panel id, and then to the content and title. The close button works the same
 * way round: it clears the selection and leaves the hiding to the change that follows.
 */
#include "ui/screen/sites/office_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "infrastructure/analytics/analytics_service.h"
#include "model/places/office.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"

namespace kav::ui::screen::officePanel {

void OfficePanel::describe(tarvo::Description<OfficePanel>& type) {
    // The names follow the order of setup's parameters.
    type.injectionMethod(&OfficePanel::setup, "attachedPanelsService", "panelsService", "analyticsService");
}

void OfficePanel::setup(
    std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> attachedPanelsService,
    std::shared_ptr<services::panels::PanelsService> panelsService,
    std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    _attachedPanelsService = std::move(attachedPanelsService);
    _attachedPanelsService->selectedOfficeChanged.add(this, &OfficePanel::onSelectedOfficeChanged);
    // Must have run before a selection change arrives, since onSelectionChanged calls the panels
    // service stored here.
    follow(std::move(panelsService));
    _closeButton->clicked.add(this, [this] { _attachedPanelsService->selectOffice(nullptr); });
    _contentPanel->setup(std::move(analyticsService));
}

void OfficePanel::onSelectedOfficeChanged(const model::OfficePtr& previousOffice, const model::OfficePtr& newOffice) {
    // Going from one office to another opens and closes nothing; the open popup just gets new
    // content.
    onSelectionChanged(previousOffice != nullptr, newOffice != nullptr);
    _contentPanel->setOffice(newOffice);
    // Without an office the title stays on the popup while it folds.
    if (newOffice) _title->setText(newOffice->title.value_or(""));
}

}  // namespace kav::ui::screen::officePanel
