/*
 * Subscribes to three visibility events of the static markers service and turns each into calls on
 * whatever draws the markers. Offices and teleports go site by site through one helper to the icon
 * manager, while the connections go to their own view as a whole list. Setup has to run first,
 * because it fills the two service pointers that the handlers use. The handlers keep no record of
 * what is on show, so each event works through the service's current list.
 */
#include "view/globe/links/static_markers_manager.h"

#include "model/places/office.h"
#include "model/places/teleport.h"
#include "services/icons/earth_icon_manager.h"
#include "services/markers/static_markers_service.h"
#include "view/globe/links/connections_view.h"

namespace kav::view::orbitalPage {

using services::earthIconManager::EarthIconManager;
using services::earthIconManager::EarthIconType;
using services::staticMarkers::StaticMarkersService;

namespace {

template <class Site>
void setIconVisible(EarthIconManager& icons, const std::shared_ptr<Site>& site, EarthIconType type,
                    const model::OptionalText& label, bool visible) {
    // The name is the icon's key, so it must not change between showing the site and hiding it
    // again.
    const std::string id = site->name.value_or("");
    if (visible)
        icons.addIcon(id, site->coordinate(), type, label, site, 1);
    else
        icons.removeIcon(id, type);
}

}  // namespace

void StaticMarkersManager::describe(tarvo::Description<StaticMarkersManager>& type) {
    type.injectionMethod(&StaticMarkersManager::setup, "staticMarkersService", "earthIconManager");
}

void StaticMarkersManager::setup(std::shared_ptr<StaticMarkersService> staticMarkersService,
                                 std::shared_ptr<EarthIconManager> earthIconManager) {
    // Both services are stored before the handlers are added, as these dereference them without a
    // check.
    _staticMarkersService = std::move(staticMarkersService);
    _earthIconManager = std::move(earthIconManager);
    _staticMarkersService->officesVisibilityChanged.add(
        this, &StaticMarkersManager::staticMarkersService_onOfficesVisibilityChanged);
    _staticMarkersService->teleportsVisibilityChanged.add(
        this, &StaticMarkersManager::staticMarkersService_onTeleportsVisibilityChanged);
    _staticMarkersService->connectionsVisibilityChanged.add(
        this, &StaticMarkersManager::staticMarkersService_onConnectionsVisibilityChanged);
}

void StaticMarkersManager::staticMarkersService_onOfficesVisibilityChanged(bool visible) {
    for (const model::OfficePtr& office : *_staticMarkersService->offices())
        setIconVisible(*_earthIconManager, office, EarthIconType::OFFICE, office->title, visible);
}

void StaticMarkersManager::staticMarkersService_onTeleportsVisibilityChanged(bool visible) {
    for (const model::TeleportPtr& teleport : *_staticMarkersService->teleports())
        setIconVisible(*_earthIconManager, teleport, EarthIconType::TELEPORT, teleport->name, visible);
}

void StaticMarkersManager::staticMarkersService_onConnectionsVisibilityChanged(bool visible) {
    if (visible)
        _connectionsView->show(*_staticMarkersService->connections());
    else
        _connectionsView->hide();
}

}  // namespace kav::view::orbitalPage
