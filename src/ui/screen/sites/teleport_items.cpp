/*
 * Binds list rows to their models: a satellite row just takes over name and title, while a
 * footprint row also edits the shared footprint selection. Its setup must run before show, which
 * reads the selection service. From show until onReleased the checkbox is wired to onChecked,
 * which logs the change, writes it to the selection and draws the title again from the result.
 */
#include "ui/screen/sites/teleport_items.h"

#include "model/places/teleport.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/selection/selection_service.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"

namespace kav::ui::screen::officePanel {

void TeleportSatelliteItem::show(int, const model::SatellitePtr& satellite) {
    object().setName(satellite->name.value_or(""));
    _label->setText(satellite->title.value_or(""));
}

void TeleportFootprintItem::describe(tarvo::Description<TeleportFootprintItem>& type) {
    type.injectionMethod(&TeleportFootprintItem::setup, "selectionService", "analyticsService",
                         "attachedPanelsService");
}

void TeleportFootprintItem::setup(
    std::shared_ptr<services::selectionService::SelectionService> selectionService,
    std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
    std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> attachedPanelsService) {
    _selectionService = std::move(selectionService);
    _analyticsService = std::move(analyticsService);
    _earthIconAttachedPanelsService = std::move(attachedPanelsService);
    satellitePanel::smallPanel::followLoadFailures(*this, _selectionService->selectedFootprints(), _footprintInfo,
                                                   *_checkbox, _title);
}

void TeleportFootprintItem::show(int, const model::FootprintInfoPtr& footprint) {
    object().setName(footprint->name.value_or(""));
    _footprintInfo = footprint;
    const auto& selected = _selectionService->selectedFootprints();
    _title.show(footprint, selected);
    // The tick is set before the handler is added, so that filling a row that was already released
    // does not count as a user's choice, which would log an event and change the selection.
    _checkbox->Set(selected.isSelected(footprint));
    _checkbox->onValueChanged.add(this, &TeleportFootprintItem::onChecked);
}

void TeleportFootprintItem::onReleased() {
    // A row may be shown again with another footprint, and the handler must be gone before show
    // sets the checkbox for it.
    _checkbox->onValueChanged.removeAll(this);
}

void TeleportFootprintItem::onChecked(bool isChecked) {
    // A row can still be hit while its panel closes, when the teleport has been deselected already.
    const model::TeleportPtr teleport = _earthIconAttachedPanelsService->selectedTeleport();
    // Without a teleport or its name, the logged text is a space followed by the footprint's name.
    const std::string teleportName = teleport ? teleport->name.value_or("") : "";
    kav::utils::AnalyticsServiceHelper::logCheckedEvent(*_analyticsService,
                                                        "main_screen_teleport_linkedsatellites_footprint", isChecked,
                                                        teleportName + " " + _footprintInfo->name.value_or(""));

    auto& selected = _selectionService->selectedFootprints();
    if (isChecked)
        selected.addSelectedFootprint(_footprintInfo);
    else
        selected.removeSelectedFootprint(_footprintInfo);
    // The title depends on the selection, so it is drawn after the change.
    _title.show(_footprintInfo, selected);
}

}  // namespace kav::ui::screen::officePanel
