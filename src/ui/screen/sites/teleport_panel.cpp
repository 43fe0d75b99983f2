/*
 * Keeps the popup in step with the selected teleport, which the attached panels service holds. The
 * close button and hiding do no more than clear that selection; the change event then reports back
 * to onSelectedTeleportChanged, which passes the visibility on to the base class and fills both
 * sections. The accordion reports section changes separately, and these are just logged.
 */
#include "ui/screen/sites/teleport_panel.h"

#include "engine/ui/controls/button.h"
#include "model/places/teleport.h"
#include "services/analytics/analytics_service_helper.h"
#include "ui/components/accordion/accordion.h"
#include "ui/screen/sites/teleport_details_panel.h"
#include "ui/screen/sites/teleport_footprint_panel.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"

namespace kav::ui::screen::officePanel {

void TeleportPanel::describe(tarvo::Description<TeleportPanel>& type) {
    type.autoInject(&Values::_footprintPanel, "_footprintPanel");
    type.injectionMethod(&TeleportPanel::setup, "attachedPanelsService", "panelsService", "analyticsService");
}

void TeleportPanel::setup(
    std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> attachedPanelsService,
    std::shared_ptr<services::panels::PanelsService> panelsService,
    std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    _attachedPanelsService = std::move(attachedPanelsService);
    _analyticsService = std::move(analyticsService);
    _attachedPanelsService->selectedTeleportChanged.add(this, &TeleportPanel::onSelectedTeleportChanged);
    follow(std::move(panelsService));
    _closeButton->clicked.add(this, &TeleportPanel::deselect);
    _accordion->visibleElementChanged.add(this, &TeleportPanel::onSectionChanged);
}

void TeleportPanel::deselect() const {
    _attachedPanelsService->selectTeleport(nullptr);
}

void TeleportPanel::onShowing() {
    // Element 0 holds the details and element 1 the linked satellites, so a teleport without
    // details opens on its satellites.
    _accordion->selectElement(*_accordion->elements().at(_detailsPanel->isEmpty() ? 1 : 0));
}

void TeleportPanel::onSelectedTeleportChanged(const model::TeleportPtr& previousTeleport,
                                              const model::TeleportPtr& newTeleport) {
    // The base class learns merely whether there was a teleport and whether there is one now:
    // going from one teleport to another gives true and true, closing gives true and false.
    onSelectionChanged(previousTeleport != nullptr, newTeleport != nullptr);
    // Returning here leaves _teleport and the texts as they were, so a section change after
    // deselection is still logged with the last teleport's name.
    if (!newTeleport) return;

    _teleport = newTeleport;
    _title->setText(_teleport->name.value_or(""));
    _detailsPanel->setTeleport(*_teleport);
    _footprintPanel->fillFootprintList(*_teleport);
}

void TeleportPanel::onSectionChanged(ui::utils::components::AccordionElement& section) const {
    // The section is recognised by what it contains, not by its index; one that does not hold the
    // details panel is logged as the linked satellites.
    const bool isDetails = _detailsPanel->object().isWithin(section.object());
    kav::utils::AnalyticsServiceHelper::logEvent(*_analyticsService,
                                                 isDetails ? TELEPORT_DETAILS_EVENT : TELEPORT_SATELLITES_EVENT,
                                                 _teleport ? _teleport->name : std::nullopt);
}

}  // namespace kav::ui::screen::officePanel
