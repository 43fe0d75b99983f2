/*
 * Puts the application into its demo state when the inactivity detector reports that inactivity
 * has started, and takes it out again when it ends. Starting closes and resets what the visitor
 * used and then switches on the camera's own movement, with the sun if the flag asks for it.
 * Ending stops the movement but does not bring back the earlier selection, panels or markers.
 */
#include "app/demo_inactivity_manager.h"

#include "app/inactivity_detector.h"
#include "services/markers/static_markers_service.h"
#include "services/panels/panels_service.h"
#include "services/selection/selection_service.h"
#include "ui/components/keyboard/keyboard_service.h"
#include "view/globe/camera/inactivity_camera_manager.h"
#include "view/globe/earth/sun_controller.h"

namespace kav::view {

using services::staticMarkers::StaticMarkersService;

void DemoInactivityManager::describe(tarvo::Description<DemoInactivityManager>& type) {
    type.injectionMethod(&DemoInactivityManager::setup, "selectionService", "panelsService", "keyboardService",
                         "markersService");
}

void DemoInactivityManager::setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
                                  std::shared_ptr<services::panels::PanelsService> panelsService,
                                  std::shared_ptr<services::virtualKeyboard::KeyboardService> keyboardService,
                                  std::shared_ptr<StaticMarkersService> markersService) {
    _selectionService = std::move(selectionService);
    _panelsService = std::move(panelsService);
    _keyboardService = std::move(keyboardService);
    _markersService = std::move(markersService);
    // Subscribed after the services are stored, because StartDemo uses them without checking for
    // null.
    _inactivityDetector->inactivityStarted.add(this, &DemoInactivityManager::StartDemo);
    _inactivityDetector->inactivityEnded.add(this, &DemoInactivityManager::endDemo);
}

void DemoInactivityManager::StartDemo() const {
    _keyboardService->end();
    // Null stands for no orbital position, so this clears the selection. The footprints are
    // selected separately and need their own call.
    _selectionService->selectOrbitalPosition(nullptr);
    _selectionService->selectedFootprints().deselectAllFootprints();
    _panelsService->closeAll();
    _panelsService->resetAll();
    resetMarkers();
    // Passes the flag on in both directions: when it is false, the sun controller is switched off
    // and not merely left alone.
    _sunController->setEnabled(_useSunRotation);
    _inactivityCameraManager->setEnabled(true);
}

// Sets fixed values whatever was shown before: connections, teleports and offices hidden,
// satellites in 3D and no location marker.
void DemoInactivityManager::resetMarkers() const {
    _markersService->setConnectionsVisibility(false);
    _markersService->setTeleportsVisibility(false);
    _markersService->setOfficesVisibility(false);
    _markersService->setSatelliteDisplayMode(StaticMarkersService::SatelliteDisplayMode::SATELLITES_3D);
    _markersService->removeLocationMarker();
}

void DemoInactivityManager::endDemo() const {
    // Reads the flag as it stands now. When it is false, the sun controller is not touched here.
    if (_useSunRotation) _sunController->catchUpAndDisable(2);
    _inactivityCameraManager->setEnabled(false);
}

}  // namespace kav::view
