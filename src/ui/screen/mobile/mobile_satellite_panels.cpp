/*
 * Fills the phone's footprint, flat map and detail panels with the selected satellite. There are
 * two ways in: onOpening runs at each show and reads the selection, and followWhileOpen subscribes
 * each panel in its setup so that a later selection refills it while it is open. Both read the
 * satellite from the selection service at that moment, and neither touches the panel's content
 * when there is none. setup must come before the first show, because onOpening dereferences the
 * services it stores.
 */
#include "ui/screen/mobile/mobile_satellite_panels.h"

#include <functional>

#include "services/analytics/analytics_service_helper.h"
#include "services/selection/selection_service.h"
#include "ui/screen/satellite/big/detailed_info_panel.h"
#include "ui/screen/satellite/big/footprint_2d_panel.h"
#include "ui/screen/satellite/small/satellite_footprints_panel.h"

namespace kav::ui::screen::satellitePanel {

using kav::utils::AnalyticsServiceHelper;
using model::SatellitePtr;
using services::analytics::AnalyticsService;
using services::selectionService::SelectionService;

namespace {

SatellitePtr selectedSatellite(SelectionService& selectionService) {
    return selectionService.selectedOrbitalPosition().selectedSatellite().satellite();
}

/// While the panel is open, `fill` is given each satellite that is selected instead, so that the panel never shows
/// one satellite's content under another's title.
void followWhileOpen(MobileSatelliteSubPanel& panel, SelectionService& selectionService,
                     std::function<void(const SatellitePtr&)> fill) {
    // The lambda keeps plain references, so panel and service must both be there whenever the
    // event fires; each panel holds the service through a shared pointer.
    selectionService.selectedSatelliteChanged.add(&panel, [&panel, &selectionService, fill = std::move(fill)] {
        // A closed panel can skip the change, because onOpening reads the selection afresh at the
        // next show.
        if (!panel.open()) return;
        if (const SatellitePtr satellite = selectedSatellite(selectionService)) fill(satellite);
    });
}

}  // namespace

void MobileSatelliteFootprintPanel::describe(tarvo::Description<MobileSatelliteFootprintPanel>& type) {
    type.autoInject(&MobileSatelliteFootprintPanel::_footprintsPanel, "_footprintsPanel");
    type.injectionMethod(&MobileSatelliteFootprintPanel::setup, "selectionService", "analyticsService");
}

void MobileSatelliteFootprintPanel::setup(std::shared_ptr<SelectionService> selectionService,
                                          std::shared_ptr<AnalyticsService> analyticsService) {
    _selectionService = std::move(selectionService);
    _analyticsService = std::move(analyticsService);
    // Uses the member, since the parameter is empty after the move.
    followWhileOpen(*this, *_selectionService, [this](const SatellitePtr& satellite) { setSatellite(satellite); });
}

void MobileSatelliteFootprintPanel::setSatellite(const SatellitePtr& satellite) const {
    if (satellite) _footprintsPanel->setSatellite(satellite);
}

void MobileSatelliteFootprintPanel::onOpening() {
    const SatellitePtr satellite = selectedSatellite(*_selectionService);
    if (!satellite) return;
    // Logged on opening only; a satellite selected while the panel is open goes straight to
    // setSatellite.
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_satellite_footprints_tab_clicked",
                                     satellite->name);
    setSatellite(satellite);
}

void MobileSatelliteFootprints2DPanel::describe(tarvo::Description<MobileSatelliteFootprints2DPanel>& type) {
    type.autoInject(&MobileSatelliteFootprints2DPanel::_panel, "_panel");
    type.injectionMethod(&MobileSatelliteFootprints2DPanel::setup, "selectionService", "analyticsService");
}

void MobileSatelliteFootprints2DPanel::setup(std::shared_ptr<SelectionService> selectionService,
                                             std::shared_ptr<AnalyticsService> analyticsService) {
    _selectionService = std::move(selectionService);
    _analyticsService = std::move(analyticsService);
    followWhileOpen(*this, *_selectionService, [this](const SatellitePtr& satellite) { showMapsOf(satellite); });
}

void MobileSatelliteFootprints2DPanel::onOpening() {
    const SatellitePtr satellite = selectedSatellite(*_selectionService);
    if (!satellite) return;
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_satellite_moreinformation_footprint_tab_clicked",
                                     satellite->name);
    showMapsOf(satellite);
}

// Runs again for each satellite followed while open, so show is also called on a map panel that
// already shows.
void MobileSatelliteFootprints2DPanel::showMapsOf(const SatellitePtr& satellite) const {
    _panel->setSatellite(satellite);
    _panel->show();
}

void MobileSatelliteDetailsPanel::describe(tarvo::Description<MobileSatelliteDetailsPanel>& type) {
    type.autoInject(&MobileSatelliteDetailsPanel::_infoPanel, "_infoPanel");
    type.injectionMethod(&MobileSatelliteDetailsPanel::setup, "selectionService");
}

void MobileSatelliteDetailsPanel::setup(std::shared_ptr<SelectionService> selectionService) {
    _selectionService = std::move(selectionService);
    followWhileOpen(*this, *_selectionService, [this](const SatellitePtr& satellite) { showDetailsOf(satellite); });
}

void MobileSatelliteDetailsPanel::onOpening() {
    // With nothing selected the info panel is neither filled nor shown, though the panel around it
    // has already begun to appear.
    if (const SatellitePtr satellite = selectedSatellite(*_selectionService)) showDetailsOf(satellite);
}

// Sets the satellite first, so that show works on the new one.
void MobileSatelliteDetailsPanel::showDetailsOf(const SatellitePtr& satellite) const {
    _infoPanel->setSatellite(satellite);
    _infoPanel->show();
}

}  // namespace kav::ui::screen::satellitePanel
