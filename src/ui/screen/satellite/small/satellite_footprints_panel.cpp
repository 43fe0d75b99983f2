/*
 * Lists a satellite's footprints, fits the panel's height to their number and keeps each row in
 * step with the shared footprint selection. A row subscribes to load failures once, in setup();
 * show() then binds a footprint and a click handler, and onReleased() takes the handler off.
 * Clicks change the selection, from which tick and title are read back.
 */
#include "ui/screen/satellite/small/satellite_footprints_panel.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/ui/layout/layout_element.h"
#include "model/satellites/satellite.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/selection/selection_service.h"
#include "ui/components/toggles/checkbox.h"

namespace kav::ui::screen::satellitePanel::smallPanel {

namespace {

void setHeight(engine::RectTransform& rect, float height) {
    rect.setSizeDelta({rect.sizeDelta().x, height});
}

}  // namespace

void SatelliteFootprintsPanel::describe(tarvo::Description<SatelliteFootprintsPanel>& type) {
    type.autoInject(&SatelliteFootprintsPanel::_listController, "_listController");
}

void SatelliteFootprintsPanel::setSatellite(const model::SatellitePtr& satellite) {
    const auto footprints = core::required(satellite, "The satellite").footprintsWithGeoJson();
    _listController->setElements(ui::utils::components::toListElements(footprints));
    _noFootprintsPanel->object().setActive(footprints.empty());
    // Kept so that setMaxVisibleItemCount() can redo the heights without the satellite.
    _itemCount = static_cast<float>(footprints.size());
    if (_adjustHeight) adjustHeight(_itemCount);
}

void SatelliteFootprintsPanel::setMaxVisibleItemCount(float count) {
    if (count == _maxVisibleItemCount) return;
    _maxVisibleItemCount = count;
    if (_adjustHeight) adjustHeight(_itemCount);
}

void SatelliteFootprintsPanel::adjustHeight(float count) const {
    // With an _itemHeight of 40 and a maximum of 3.5, ten items give a container of 400 in a view
    // of 140, which scrolls; two items give 80 for both.
    const float height = std::min(_maxVisibleItemCount, count) * _itemHeight;
    setHeight(*_itemContainer, _itemHeight * count);
    _scrollView->setPreferredHeight(height);
    // The minimum equals the preferred height, so the layout has no leeway to squeeze the view.
    _scrollView->setMinHeight(height);
    // With no items the height would be 0, so the content takes that of the panel shown instead of
    // the list.
    setHeight(*_panelContent, count > 0 ? height : _noFootprintsPanel->sizeDelta().y);
}

void SatelliteFootprintItem::describe(tarvo::Description<SatelliteFootprintItem>& type) {
    type.injectionMethod(&SatelliteFootprintItem::setup, "selectionService", "analyticsService");
}

void SatelliteFootprintItem::setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
                                   std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    _selectionService = std::move(selectionService);
    _analyticsService = std::move(analyticsService);
    // _footprintInfo is passed by reference and is still null here; the subscription sees whatever
    // show() puts there later.
    followLoadFailures(*this, _selectionService->selectedFootprints(), _footprintInfo, *_checkbox, _title);
}

void SatelliteFootprintItem::show(int, const model::FootprintInfoPtr& footprint) {
    object().setName(footprint->name.value_or(""));
    _footprintInfo = footprint;
    // Comes before the handler is added, so that setting the tick of a newly filled row is not
    // taken for a click.
    showSelection();
    _checkbox->onValueChanged.add(this, &SatelliteFootprintItem::onFootprintClicked);
}

// A row can be enabled before its first show(), when it has no footprint yet.
void SatelliteFootprintItem::onEnabled() {
    // Another panel may have ticked it meanwhile, and ticking it here too would select it twice.
    if (_footprintInfo) showSelection();
}

void SatelliteFootprintItem::showSelection() const {
    const auto& selected = _selectionService->selectedFootprints();
    _checkbox->Set(selected.isSelected(_footprintInfo), false);
    _title.show(_footprintInfo, selected);
}

void SatelliteFootprintItem::onReleased() {
    // show() adds the handler at each filling; without this, a reused row would hold it twice, and
    // one click would be logged and applied twice.
    _checkbox->onValueChanged.removeAll(this);
}

void SatelliteFootprintItem::onFootprintClicked(bool isChecked) {
    kav::utils::AnalyticsServiceHelper::logCheckedEvent(*_analyticsService, "main_screen_satellite_footprint",
                                                        isChecked, _footprintInfo->name);
    auto& selected = _selectionService->selectedFootprints();
    if (isChecked)
        selected.addSelectedFootprint(_footprintInfo);
    else
        selected.removeSelectedFootprint(_footprintInfo);
    // Comes after the selection has changed, so that the title reflects the new state and not a
    // failure that the click has cleared.
    _title.show(_footprintInfo, selected);
}

}  // namespace kav::ui::screen::satellitePanel::smallPanel
