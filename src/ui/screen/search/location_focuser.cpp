/*
 * Moves the camera and the single place marker together. A choice in the combo box comes in
 * through the selection event and ends in centerOnLocation, which other code can also call
 * directly, with or without the marker. An element that holds no geocoded place takes the marker
 * away and leaves the camera where it is.
 */
#include "ui/screen/search/location_focuser.h"

#include "services/geocoding/geo_coding_service.h"
#include "services/markers/static_markers_service.h"
#include "ui/components/lists/combo_box.h"
#include "view/globe/camera/transition_camera_controller.h"

namespace kav::ui::screen::searchPanel {

void LocationFocuser::describe(tarvo::Description<LocationFocuser>& type) {
    type.injectionMethod(&LocationFocuser::setup, "transitionCameraController", "staticMarkersService");
}

void LocationFocuser::setup(view::orbitalPage::camera::TransitionCameraController& transitionCameraController,
                            services::staticMarkers::StaticMarkersService& staticMarkersService) {
    _transitionCameraController = transitionCameraController;
    _staticMarkersService = staticMarkersService;
    // Without a combo box there is nothing to subscribe to, but direct calls still work, as both
    // services are stored by now.
    if (!_locationsComboBox) return;
    _locationsComboBox->selectedElementChanged.add(this, &LocationFocuser::locationsComboBox_onSelectedElementChanged);
}

void LocationFocuser::locationsComboBox_onSelectedElementChanged(const ui::utils::components::ListElement& element) {
    // With no place to choose from, the pin of the last one would mark nothing that is shown.
    if (const auto place = element.as<services::geocoding::GeoCodingResult>())
        centerOnLocation(place->coordinate(), true);
    else
        removeLocationIcon();
}

void LocationFocuser::centerOnLocation(model::Coordinate coordinate, bool showIcon) {
    // The old pin goes before the flight begins, and the new one is placed as soon as the flight
    // has been started, without waiting for the arrival.
    if (showIcon) removeLocationIcon();
    _transitionCameraController->startTransition(coordinate, _centerOnLocationZoomLevel);
    if (showIcon) _staticMarkersService->placeLocationMarker(coordinate);
}

void LocationFocuser::removeLocationIcon() {
    _staticMarkersService->removeLocationMarker();
}

}  // namespace kav::ui::screen::searchPanel
