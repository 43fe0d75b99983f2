/*
 * Connects the filter panel's checkboxes, 2D/3D switch and buttons to the markers and selection
 * services, which hold the real state. Control mostly runs from a widget's event through a handler
 * here to a service. The display mode also runs back, so a change made elsewhere moves the switch,
 * while the checkboxes are read afresh from the service at every show. The services must arrive
 * through setup before show or a handler runs, because they are used unchecked.
 */
#include "ui/screen/filters/static_markers_visibility_panel.h"

#include "engine/ui/controls/button.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/markers/static_markers_service.h"
#include "services/selection/selection_service.h"
#include "ui/components/toggles/checkbox.h"
#include "ui/components/toggles/switch_button.h"

namespace kav::ui::screen {

using kav::utils::AnalyticsServiceHelper;
using services::staticMarkers::StaticMarkersService;

void StaticMarkersVisibilityPanel::describe(tarvo::Description<StaticMarkersVisibilityPanel>& type) {
    type.injectionMethod(&StaticMarkersVisibilityPanel::setup, "staticMarkersService", "selectionService",
                         "analyticsService");
}

void StaticMarkersVisibilityPanel::onCreated() {
    _closeButton->clicked.add(this, &ToolPanel::fireCloseEvent);
}

void StaticMarkersVisibilityPanel::setup(std::shared_ptr<StaticMarkersService> staticMarkersService,
                                         std::shared_ptr<services::selectionService::SelectionService> selectionService,
                                         std::shared_ptr<services::analytics::AnalyticsService> analyticsService) {
    _staticMarkersService = std::move(staticMarkersService);
    _selectionService = std::move(selectionService);
    _analyticsService = std::move(analyticsService);

    _officesCheckbox->onValueChanged.add(this, &StaticMarkersVisibilityPanel::toggleOfficeVisibility);
    _teleportsCheckbox->onValueChanged.add(this, &StaticMarkersVisibilityPanel::toggleTeleportsVisibility);
    _connectionsCheckbox->onValueChanged.add(this, &StaticMarkersVisibilityPanel::toggleConnectionsVisibility);
    bindDisplayMode();
    _hideFootprintButton->clicked.add(this, &StaticMarkersVisibilityPanel::removeFootprints);
    _clearAllButton->clicked.add(this, &StaticMarkersVisibilityPanel::clearAll);
}

void StaticMarkersVisibilityPanel::bindDisplayMode() {
    using Mode = StaticMarkersService::SatelliteDisplayMode;
    using Option = ui::utils::components::SwitchButton::Option;

    // LEFT gives 2D and every other option gives 3D.
    _2D_3DSwitchButton->optionChanged.add(this, [this](Option side) {
        _staticMarkersService->setSatelliteDisplayMode(side == Option::LEFT ? Mode::SATELLITES_2D
                                                                            : Mode::SATELLITES_3D);
    });
    // The switch starts on the 3D side without reading the service's mode; later changes reach it
    // through the listener below.
    _2D_3DSwitchButton->setSelectedOption(Option::RIGHT);
    _staticMarkersService->satelliteDisplayModeChanged.add(this, [this](Mode mode) {
        // This must stay the inverse of the mapping above. SATELLITES_2D gives LEFT, which maps
        // back to SATELLITES_2D, so an echo only asks for the mode already in force.
        _2D_3DSwitchButton->setSelectedOption(mode == Mode::SATELLITES_2D ? Option::LEFT : Option::RIGHT);
    });
}

void StaticMarkersVisibilityPanel::show(engine::Vector2 animationStartPosition, bool useHorizontalLinks) {
    // Other code changes these settings too: the link panel, for one, hides the teleports when
    // both of its fields are empty. The ticks are therefore refreshed before the panel appears.
    _officesCheckbox->Set(_staticMarkersService->areOfficesVisible());
    _teleportsCheckbox->Set(_staticMarkersService->areTeleportsVisible());
    _connectionsCheckbox->Set(_staticMarkersService->areConnectionsVisible());
    AnimatedToolPanel::show(animationStartPosition, useHorizontalLinks);
}

void StaticMarkersVisibilityPanel::toggleOfficeVisibility(bool visible) {
    _staticMarkersService->setOfficesVisibility(visible);
}

void StaticMarkersVisibilityPanel::toggleTeleportsVisibility(bool visible) {
    _staticMarkersService->setTeleportsVisibility(visible);
}

void StaticMarkersVisibilityPanel::toggleConnectionsVisibility(bool visible) {
    _staticMarkersService->setConnectionsVisibility(visible);
}

void StaticMarkersVisibilityPanel::removeFootprints() {
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_filter_option_clear_footprints_clicked");
    _selectionService->selectedFootprints().deselectAllFootprints();
}

void StaticMarkersVisibilityPanel::clearAll() {
    AnalyticsServiceHelper::logEvent(*_analyticsService, "main_screen_filter_option_clear_all_clicked");
    _selectionService->selectOrbitalPosition(nullptr);
    _staticMarkersService->removeLocationMarker();
    // This logs its own event as well, so one call of clearAll records two.
    removeFootprints();
    // The service is not called directly here. Hiding relies on each checkbox's onValueChanged
    // reaching its toggle handler, which keeps ticks and markers in step.
    for (const auto& checkbox : {_officesCheckbox, _teleportsCheckbox, _connectionsCheckbox}) checkbox->Set(false);
}

}  // namespace kav::ui::screen
