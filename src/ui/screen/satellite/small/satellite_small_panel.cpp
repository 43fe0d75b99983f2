/*
 * Fills the compact view of a satellite and turns its buttons into events. setSatellite hands one
 * satellite to the position label, the information section and the footprints section, and keeps
 * it so that a section opened later can be logged under its name. The buttons end in
 * closeRequested and expandRequested; closing or enlarging the panel is left to whoever listens.
 * onCreated makes the connections, while the analytics service comes through setup.
 */
#include "ui/screen/satellite/small/satellite_small_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "model/satellites/satellite.h"
#include "services/analytics/analytics_service_helper.h"
#include "ui/components/accordion/accordion.h"
#include "ui/components/i18n/localization_manager.h"

namespace kav::ui::screen::satellitePanel::smallPanel {

using kav::utils::AnalyticsServiceHelper;
using ui::utils::components::AccordionElement;
using ui::utils::i18n::LocalizationManager;

void SatelliteInfoPanel::setSatellite(const model::SatellitePtr& satellite) {
    // Title and description may be absent and then count as empty, but the satellite itself must
    // be there, which is checked before a label is touched.
    const std::string description = core::required(satellite, "The satellite").description.value_or("");
    _nameLabel->setText(satellite->title.value_or(""));
    _positionLabel->setText(satellite->formatCompleteOrbitalPosition());
    _descriptionLabel->setText(description.empty() ? LocalizationManager::getText("smallSatellitePanel.noDescription")
                                                   : cleanupDescription(description));
    if (_scrollView) _scrollView->setVerticalNormalizedPosition(1);
}

std::string SatelliteInfoPanel::cleanupDescription(std::string_view description) {
    constexpr std::string_view LINE_BREAK = "\r\n";
    std::string text;
    // Each line gets a separator, the last one too. For example, "A\r\nB.\r\nC" becomes "A B.\r\nC
    // ": the break after "B." stays and the one after "A" turns into a space. An empty line adds
    // just a space.
    while (true) {
        const size_t end = description.find(LINE_BREAK);
        const std::string_view line = description.substr(0, end);
        text.append(line).append(line.ends_with('.') ? LINE_BREAK : " ");
        // For the last line end is npos and substr has taken all that was left; returning here
        // keeps npos out of the sum below.
        if (end == std::string_view::npos) return text;
        description.remove_prefix(end + LINE_BREAK.size());
    }
}

void SatelliteSmallPanel::describe(tarvo::Description<SatelliteSmallPanel>& type) {
    type.autoInject(&SatelliteSmallPanel::_satelliteFootprintsPanel, "_satelliteFootprintsPanel");
    type.injectionMethod(&SatelliteSmallPanel::setup, "analyticsService");
}

void SatelliteSmallPanel::setup(std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    _analyticsService = std::move(analyticsService);
}

void SatelliteSmallPanel::onCreated() {
    _closeButton->clicked.add(this, [this] { closeRequested.raise(); });
    _moreInfoButton->clicked.add(this, &SatelliteSmallPanel::onMoreInformationClicked);
    _accordion->visibleElementChanged.add(this, &SatelliteSmallPanel::onSectionOpened);
}

void SatelliteSmallPanel::setSatellite(const model::SatellitePtr& satellite) {
    _satellite = satellite;
    _orbitalPositionLabel->setText(core::required(satellite, "The satellite").formatCompleteOrbitalPosition());
    _satelliteInfoPanel->setSatellite(satellite);
    _satelliteFootprintsPanel->setSatellite(satellite);
}

void SatelliteSmallPanel::open() {
    _accordion->selectElement(_satelliteFootprintsPanel->object().get<AccordionElement>());
}

void SatelliteSmallPanel::onMoreInformationClicked() {
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_satellite_details_tab_moreinformation_clicked");
    expandRequested.raise();
}

void SatelliteSmallPanel::onSectionOpened(AccordionElement& section) {
    // Until the first setSatellite there is no name to log the section under.
    if (!_satellite) return;
    // Sections are told apart by the scene object they sit on; one that is not the footprints'
    // counts as details.
    const bool footprints = &section.object() == &_satelliteFootprintsPanel->object();
    AnalyticsServiceHelper::logEvent(
        *_analyticsService,
        footprints ? "main_screen_satellite_footprints_tab_clicked" : "main_screen_satellite_details_tab_clicked",
        _satellite->name);
}

}  // namespace kav::ui::screen::satellitePanel::smallPanel
