#include "app/demo_inactivity_manager.h"

#include "app/inactivity_detector.h"
#include "services/markers/static_markers_service.h"
#include "services/panels/panels_service.h"
#include "services/selection/selection_service.h"
#include "view/globe/camera/inactivity_camera_manager.h"

namespace kav::view {

using services::staticMarkers::StaticMarkersService;

void DemoInactivityManager::describe(tarvo::Description<DemoInactivityManager>& type) {
    type.injectionMethod(&DemoInactivityManager::setup, "selectionService", "panelsService", "markersService");
}

void DemoInactivityManager::setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
                                  std::shared_ptr<services::panels::PanelsService> panelsService,
                                  std::shared_ptr<StaticMarkersService> markersService) {
    _selectionService = std::move(selectionService);
    _panelsService = std::move(panelsService);
    _markersService = std::move(markersService);
    _inactivityDetector->inactivityStarted.add(this, &DemoInactivityManager::StartDemo);
    _inactivityDetector->inactivityEnded.add(this, &DemoInactivityManager::endDemo);
}

void DemoInactivityManager::StartDemo() const {
    _selectionService->selectOrbitalPosition(nullptr);
    _selectionService->selectedFootprints().deselectAllFootprints();
    _panelsService->closeAll();
    _panelsService->resetAll();
    resetMarkers();
    _inactivityCameraManager->setEnabled(true);
}

void DemoInactivityManager::resetMarkers() const {
    _markersService->setConnectionsVisibility(false);
    _markersService->setTeleportsVisibility(false);
    _markersService->setOfficesVisibility(false);
    _markersService->setSatelliteDisplayMode(StaticMarkersService::SatelliteDisplayMode::SATELLITES_3D);
    _markersService->removeLocationMarker();
}

void DemoInactivityManager::endDemo() const {
    _inactivityCameraManager->setEnabled(false);
}

}  // namespace kav::view
