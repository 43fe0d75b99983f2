#include "ui/screen/sites/teleport_items.h"

#include "model/places/teleport.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/selection/selection_service.h"
#include "ui/screen/satellite/small/footprint_load_failure.h"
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
    _selectionService->selectedFootprints().selectedFootprintFailed.add(this, [this](const auto& footprint) {
        if (footprint == _footprintInfo) satellitePanel::smallPanel::showLoadFailure(*_label, *_checkbox);
    });
}

void TeleportFootprintItem::show(int, const model::FootprintInfoPtr& footprint) {
    object().setName(footprint->name.value_or(""));
    _label->setText(footprint->title.value_or(""));
    _footprintInfo = footprint;
    _checkbox->Set(_selectionService->selectedFootprints().isSelected(footprint));
    _checkbox->onValueChanged.add(this, &TeleportFootprintItem::onChecked);
}

void TeleportFootprintItem::onReleased() {
    _checkbox->onValueChanged.removeAll(this);
}

void TeleportFootprintItem::onChecked(bool isChecked) {
    // A row can still be hit while its panel closes, when the teleport has been deselected already.
    const model::TeleportPtr teleport = _earthIconAttachedPanelsService->selectedTeleport();
    const std::string teleportName = teleport ? teleport->name.value_or("") : "";
    kav::utils::AnalyticsServiceHelper::logCheckedEvent(*_analyticsService,
                                                        "main_screen_teleport_linkedsatellites_footprint", isChecked,
                                                        teleportName + " " + _footprintInfo->name.value_or(""));

    auto& selected = _selectionService->selectedFootprints();
    _label->setText(_footprintInfo->title.value_or(""));
    if (isChecked)
        selected.addSelectedFootprint(_footprintInfo);
    else
        selected.removeSelectedFootprint(_footprintInfo);
}

}  // namespace kav::ui::screen::officePanel
