/*
 * Passes the selected satellite on to the two sections of an accordion and keeps the maps section
 * in step with what the accordion shows. setSatellite fills both sections, and show then opens
 * them. Each reported change of section ends in onSectionOpened, which logs it and switches the
 * maps on or off.
 */
#include "ui/screen/satellite/big/big_panel.h"

#include "engine/ui/controls/button.h"
#include "services/analytics/analytics_service_helper.h"
#include "ui/components/accordion/accordion.h"
#include "ui/components/common/text_space_insertor.h"

namespace kav::ui::screen::satellitePanel {

using ui::utils::components::AccordionElement;

void BigPanel::describe(tarvo::Description<BigPanel>& type) {
    type.autoInject(&BigPanel::_detailedInfoPanel, "_detailedInfoPanel");
    type.autoInject(&BigPanel::_footprint2DPanel, "_footprint2DPanel");
    type.injectionMethod(&BigPanel::setup, "analyticsService");
}

void BigPanel::setup(std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    _analyticsService = std::move(analyticsService);
}

void BigPanel::onCreated() {
    // The panel does not close itself; whoever listens to closeRequested has to do it.
    _closeButton->clicked.add(this, [this] { closeRequested.raise(); });
    _accordion->visibleElementChanged.add(this, &BigPanel::onSectionOpened);
}

void BigPanel::setSatellite(const model::SatellitePtr& satellite) {
    _satellite = satellite;
    const std::string title = core::required(satellite, "The satellite").title.value_or("");
    _satelliteName->setText(kav::utils::TextSpaceInsertor::formatTitle(title));
    _detailedInfoPanel->setSatellite(satellite);
    _footprint2DPanel->setSatellite(satellite);
}

void BigPanel::show() {
    _accordion->selectElement(_footprint2DPanel->object().get<AccordionElement>());
    // Called directly as well, so that the maps do not depend on the accordion reporting a change.
    // A second call does no harm, since a list that is up to date is not filled again.
    _footprint2DPanel->show();
    _detailedInfoPanel->show();
}

void BigPanel::onSectionOpened(AccordionElement& section) {
    const bool maps = &section.object() == &_footprint2DPanel->object();
    // Without a satellite there is no name to log, but the maps are still switched below.
    if (_satellite)
        kav::utils::AnalyticsServiceHelper::logEvent(
            *_analyticsService,
            maps ? "main_screen_satellite_moreinformation_footprint_tab_clicked"
                 : "main_screen_satellite_moreinformation_generalinformation_clicked",
            _satellite->name);
    if (maps)
        _footprint2DPanel->show();
    else
        _footprint2DPanel->hide();
}

}  // namespace kav::ui::screen::satellitePanel
