/*
 * Passes marker clicks to the selection service and draws the service's state back onto the
 * markers. A click never marks a view directly: it changes the selection, and the service's events
 * then update the views through two maps, by satellite and by position. Those events are heard
 * only between `enable` and `disable`, so `enable` first redraws everything from the present
 * selection. `setSatellites` may come before or after `enable`, and whichever is second brings the
 * markers up to date.
 */
#include "view/globe/satellites/satellite_selection_manager.h"

#include <algorithm>
#include <utility>

#include "model/satellites/orbital_position.h"
#include "services/analytics/analytics_service_helper.h"

namespace kav::ui::orbitalPage::satellites {

using namespace services::selectionService;
using kav::utils::AnalyticsServiceHelper;
using model::FootprintInfoPtr;
using model::OrbitalPositionPtr;
using model::SatellitePtr;

namespace {

using Manager = SatelliteSelectionManager;

template <class Map>
OrbitalPositionView* lookUp(const Map& views, const typename Map::key_type& key) {
    // A missing key gives null and adds no entry. The handlers rely on this for a selection that
    // has no marker, and for the null `previous` passed by `showPresentSelection`.
    const auto entry = views.find(key);
    return entry == views.end() ? nullptr : entry->second.get();
}

}  // namespace

Manager::SatelliteSelectionManager(std::shared_ptr<SelectionService> selectionService,
                                   OrbitalPositionClickFilter orbitalPositionClickFilter,
                                   std::shared_ptr<services::analytics::AnalyticsService> analyticsService)
    : _selectionService(std::move(selectionService)),
      _orbitalPositionClickFilter(std::move(orbitalPositionClickFilter)),
      _analyticsService(std::move(analyticsService)) {}

void Manager::enable() {
    // A repeated call must not subscribe a second time, or each change would be handled twice.
    if (std::exchange(_enabled, true)) return;
    SelectionService& selection = *_selectionService;
    selection.selectedOrbitalPositionChanged.add(this, &Manager::selectionService_onSelectedOrbitalPositionChanged);
    selection.selectedSatelliteChanged.add(this, &Manager::selectionService_onSelectedSatelliteChanged);
    selection.selectedFootprints().selectedFootprintAdded.add(this, &Manager::selectedFootprints_onChanged);
    selection.selectedFootprints().selectedFootprintRemoved.add(this, &Manager::selectedFootprints_onChanged);
    showPresentSelection();
}

void Manager::disable() {
    // Clearing the flag lets the next `enable` subscribe again. The clicks of the views stay
    // connected.
    _enabled = false;
    SelectionService& selection = *_selectionService;
    selection.selectedOrbitalPositionChanged.removeAll(this);
    selection.selectedSatelliteChanged.removeAll(this);
    selection.selectedFootprints().selectedFootprintAdded.removeAll(this);
    selection.selectedFootprints().selectedFootprintRemoved.removeAll(this);
}

void Manager::setSatellites(ViewBySatellite viewBySatellite, ViewByPosition viewsByOrbitalPosition) {
    _viewBySatellite = std::move(viewBySatellite);
    _viewsByOrbitalPosition = std::move(viewsByOrbitalPosition);
    // Subscribing goes through the positions because satellites of one group share a view. Going
    // through the satellites would connect a view of three satellites three times, and one click
    // would count as three.
    for (const auto& [position, view] : _viewsByOrbitalPosition) {
        view->satelliteClicked.add(this, &Manager::view_onSatelliteClicked);
        view->orbitalPositionSelectionChanged.add(this, &Manager::view_onOrbitalPositionSelectionChanged);
    }
    if (_enabled) showPresentSelection();
}

OrbitalPositionView* Manager::viewOf(const SatellitePtr& satellite) const {
    return lookUp(_viewBySatellite, satellite);
}

OrbitalPositionView* Manager::viewOf(const OrbitalPositionPtr& position) const {
    return lookUp(_viewsByOrbitalPosition, position);
}

void Manager::showPresentSelection() const {
    // The selection may have moved while nobody listened, so the view marked earlier is not known
    // here and all are cleared first.
    for (const auto& [position, view] : _viewsByOrbitalPosition) view->setSelected(false);
    SelectedOrbitalPosition& selected = _selectionService->selectedOrbitalPosition();
    selectionService_onSelectedOrbitalPositionChanged(nullptr, selected);
    selectionService_onSelectedSatelliteChanged(nullptr, selected.selectedSatellite());
    // Every satellite is visited, so dots that no longer apply are cleared as well as new ones
    // set.
    for (const auto& [satellite, view] : _viewBySatellite) updateFootprintDot(satellite);
}

void Manager::view_onOrbitalPositionSelectionChanged(const OrbitalPositionView& view) const {
    const OrbitalPositionPtr& position = view.orbitalPosition();
    // A click that the filter refuses is neither logged nor selected.
    if (!_orbitalPositionClickFilter(*position)) return;
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_orbital_position_clicked", position->name());
    _selectionService->selectOrbitalPosition(position);
}

void Manager::view_onSatelliteClicked(const SatellitePtr& satellite) const {
    // `at` throws for an unknown satellite, so each satellite a view can report must be in the map
    // given to `setSatellites`.
    const OrbitalPositionPtr& position = _viewBySatellite.at(satellite)->orbitalPosition();
    if (!_orbitalPositionClickFilter(*position)) return;
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_orbital_position_satellite_clicked",
                                     satellite->name);
    // The position has to be selected first, because the satellite is then chosen within whichever
    // position is selected.
    _selectionService->selectOrbitalPosition(position);
    _selectionService->selectedOrbitalPosition().selectSatellite(satellite);
}

void Manager::selectionService_onSelectedOrbitalPositionChanged(const OrbitalPositionPtr& previous,
                                                                const SelectedOrbitalPosition& selected) const {
    // The old view is cleared before the new one is marked, so if both are the same view it ends
    // up selected.
    if (OrbitalPositionView* view = viewOf(previous)) view->setSelected(false);
    if (OrbitalPositionView* view = viewOf(selected.orbitalPosition())) view->setSelected(true);
}

void Manager::selectionService_onSelectedSatelliteChanged(const SatellitePtr& previous,
                                                          const SelectedSatellite& selected) const {
    if (OrbitalPositionView* view = viewOf(previous)) view->unselectSatellite(previous);
    // Both lookups may give the same view, when the selection moves between two satellites of one
    // group.
    if (OrbitalPositionView* view = viewOf(selected.satellite())) view->selectSatellite(selected.satellite());
}

void Manager::selectedFootprints_onChanged(const FootprintInfoPtr& footprint) const {
    updateFootprintDot(footprint->satellite());
}

// The dot is worked out from the whole set of selected footprints and not from the single change.
// If a satellite has two selected and one is removed, its dot stays.
void Manager::updateFootprintDot(const SatellitePtr& satellite) const {
    OrbitalPositionView* view = viewOf(satellite);
    if (!view) return;
    const auto& shown = _selectionService->selectedFootprints().selectedFootprints();
    const auto isItsOwn = [&](const FootprintInfoPtr& footprint) { return footprint->satellite() == satellite; };
    view->setFootprintVisibleDot(satellite, std::any_of(shown.begin(), shown.end(), isItsOwn));
}

}  // namespace kav::ui::orbitalPage::satellites
